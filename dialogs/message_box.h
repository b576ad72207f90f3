#pragma once
// msgbox: the blocking message box with one OK button. A screen reader may not read a box the
// game opens, so its text is also spoken and printed to standard error before it shows.
#include <functional>
#include <string>

// Returns when the player has closed the box. say, when given, speaks the text first. Throws
// retrokit::Error when the box cannot be shown (the text has been printed and spoken by then).
void msgbox(const std::string& text, const std::string& title = "Tidewrack",
            const std::function<void(const std::string&)>& say = {});
