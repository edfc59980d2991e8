/*
 * Passes a menu page's address to the platform, or logs the page's name when the address is empty.
 */
#include "game/menus/MenuPages.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"

namespace menu_pages {

void open(const std::string& url, const char* what) {
  if (url.empty()) {
    engine::log::info(std::string("menu: no address set for the ") + what);
    return;
  }
  engine::Application::openURL(url);
}

}  // namespace menu_pages
