/*
 * Turns values into text and writes them a line at a time. print_values joins the text fmt gives
 * for each value, encodes the line and passes it to the C library in one call. f_ is null once
 * close has run, which later prints and the destructor go by.
 */
#include "retrokit/file_writer.h"

#include <cmath>

#include "retrokit/cp1252.h"
#include "retrokit/decimal.h"
#include "retrokit/errors.h"
#include "retrokit/text.h"

namespace retrokit {

KoFileWriter::KoFileWriter(const std::string& path, bool append)
    : path_(path), f_(std::fopen(path.c_str(), append ? "ab" : "wb")) {
  if (!f_) throw IOError("cannot open " + path + " for writing");
}

KoFileWriter::~KoFileWriter() {
  if (f_) std::fclose(f_);
}

std::string KoFileWriter::fmt(const Value& v) {
  if (v.is_bool()) return v.as_bool() ? "True" : "False";
  if (!v.is_num()) return cstr_variant(v);
  const Num& n = v.as_num();
  std::string t;
  if (n.is_whole()) {
    t = std::to_string(n.raw_int());
  } else {
    const double d = n.dbl();
    if (std::isnan(d)) throw ValueError("cannot write NaN");
    if (std::isinf(d)) throw OverflowError("cannot write infinity");
    // Below 1e15 the cast is exact, and it drops the sign of -0.0, which goes out as " 0 ".
    t = (d == std::trunc(d) && std::fabs(d) < 1e15) ? std::to_string(static_cast<std::int64_t>(d))
                                                    : shortest_real(d);
  }
  return (t[0] == '-' ? t : " " + t) + " ";
}

void KoFileWriter::print_values(std::initializer_list<Value> values) {
  if (!f_) throw IOError("print on a closed file: " + path_);
  std::string line;
  for (const Value& v : values) line += fmt(v);
  line = cp1252_encode(line);
  line += "\r\n";
  if (std::fwrite(line.data(), 1, line.size(), f_) != line.size()) {
    throw IOError("cannot write to " + path_);
  }
}

void KoFileWriter::close() {
  if (!f_) return;
  // f_ is cleared before fclose, so a failed close is not repeated by the destructor.
  std::FILE* f = f_;
  f_ = nullptr;
  if (std::fclose(f) != 0) throw IOError("cannot close " + path_);
}

}  // namespace retrokit
