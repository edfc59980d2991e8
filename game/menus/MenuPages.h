#pragma once
// Web pages the menus open: the application's store page, the maker's store page and the
// privacy policy. Their addresses are settings of the behaviours that open them; these are
// the defaults.
#include <string>

namespace menu_pages {

inline constexpr const char* kStorePage = "https://store.korvane.game/app/korvane";
inline constexpr const char* kDeveloperPage = "https://store.korvane.game/developer/korvane";

// Opens the address through the platform (no shell). An empty address opens nothing; a
// refused one is logged by the platform. `what` names the page in the diagnostic line.
void open(const std::string& url, const char* what);

}  // namespace menu_pages
