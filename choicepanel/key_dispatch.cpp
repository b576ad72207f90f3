#include "choicepanel/menu_mixin.h"

// Keys and clicks reach the game here; until the dispatch is written they change nothing.
void MenuMixin::form_keydown(const retrokit::Num&, const retrokit::Num&) {}
void MenuMixin::form_mousedown(const retrokit::Num&, const retrokit::Num&, const retrokit::Num&,
                               const retrokit::Num&) {}
