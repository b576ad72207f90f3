/*
 * Prints, speaks if a callback is set, then opens an SDL box with no parent window; an SDL failure
 * becomes an exception carrying SDL's message.
 */
#include "dialogs/message_box.h"

#include <SDL.h>

#include <iostream>

#include "retrokit/errors.h"

void msgbox(const std::string& text, const std::string& title,
            const std::function<void(const std::string&)>& say) {
  std::cerr << title << ": " << text << std::endl;
  if (say) say(text);
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), nullptr) !=
      0) {
    throw retrokit::Error(std::string("cannot show the message box: ") + SDL_GetError());
  }
}
