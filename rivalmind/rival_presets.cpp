// The rivals' presets: every number that tunes a rival's play, one column per value.
#include "rivalmind/rival_tables.h"

namespace rivaltables {

// clang-format off
const std::array<std::pair<std::string_view, RivalPreset>, 3> PRESETS = {{
  //             turns               weights of the job score                  caps             raids gifts  market chances
  //             think  busy  waste  food  pop  tool  mine  build  coin  farm  pop  plots  bld  aggr  every  shop  list
  {"casual",    {   90,    1,   0.4,  3.0, 2.0,  1.5,  0.8,   0.6,  0.8,  1.2,   4,     1,   6,  0.0,     0, 0.02, 0.04}},
  {"regular",   {   40,    3,  0.18,  2.5, 2.5,  2.0,  1.6,   1.4,  1.2,  1.4,   8,     2,  15,  0.4, 21600, 0.05, 0.08}},
  {"dedicated", {   18,    5,  0.06,  2.2, 3.0,  2.2,  2.2,   2.0,  1.6,  1.5,  14,     3,  28,  1.0, 10800, 0.08,  0.1}},
}};
// clang-format on

const RivalPreset* find_preset(std::string_view name) {
  for (const auto& [key, preset] : PRESETS) {
    if (key == name) return &preset;
  }
  return nullptr;
}

}  // namespace rivaltables
