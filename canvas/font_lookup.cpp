#include "canvas/font_lookup.h"

#include <fontconfig/fontconfig.h>

#include <cctype>
#include <optional>

namespace {

// "Microsoft Sans Serif" and "microsoftsansserif" name one family.
std::string folded(const std::string& name) {
  std::string out;
  for (unsigned char c : name) {
    if (std::isalnum(c)) out += static_cast<char>(std::tolower(c));
  }
  return out;
}

// fontconfig always answers with its best guess; this takes the answer only when it really is
// the family asked for (any_family accepts whatever it gives).
// The machine's font configuration, loaded on first use and kept for the process: loading it
// reads every font folder's cache.
FcConfig* font_config() {
  static const struct Loaded {
    FcConfig* config = FcInitLoadConfigAndFonts();
    ~Loaded() {
      if (config) FcConfigDestroy(config);
    }
  } loaded;
  return loaded.config;
}

std::optional<FontFile> match(FcConfig* config, const std::string& family, bool bold,
                              bool any_family) {
  FcPattern* pattern = FcPatternCreate();
  if (!pattern) return std::nullopt;
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* found = FcFontMatch(config, pattern, &result);
  FcPatternDestroy(pattern);
  if (!found) return std::nullopt;

  std::optional<FontFile> out;
  bool family_matches = any_family;
  FcChar8* name = nullptr;
  for (int i = 0;
       !family_matches && FcPatternGetString(found, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
    family_matches = folded(reinterpret_cast<const char*>(name)) == folded(family);
  }
  FcChar8* file = nullptr;
  if (family_matches && FcPatternGetString(found, FC_FILE, 0, &file) == FcResultMatch) {
    int weight = FC_WEIGHT_REGULAR;
    FcPatternGetInteger(found, FC_WEIGHT, 0, &weight);
    out = FontFile{reinterpret_cast<const char*>(file), weight >= FC_WEIGHT_DEMIBOLD};
  }
  FcPatternDestroy(found);
  return out;
}

}  // namespace

void prepare_fonts() {
  font_config();
}

FontFile lookup_font_file(const std::string& family, bool bold) {
  FcConfig* config = font_config();
  if (!config) return {};
  for (const std::string& candidate :
       {family, std::string("Liberation Sans"), std::string("DejaVu Sans")}) {
    if (auto found = match(config, candidate, bold, false)) return *found;
  }
  if (auto found = match(config, "sans-serif", bold, true)) return *found;
  return {};
}
