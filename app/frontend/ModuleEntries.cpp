// The entry points the front-end module hands to the application when it is loaded.
#include "app/FrontEndModule.h"
#include "app/frontend/GameFrame.h"
#include "app/frontend/WindowGame.h"

namespace {

bool playInWindow(app::Session& session, std::string& error, long long maxFrames) {
  return app::frontend::playInWindow(session, error, maxFrames);
}

}  // namespace

extern "C" __attribute__((visibility("default"))) const app::frontend_module::Entries*
korvane_frontend_entries() {
  static const app::frontend_module::Entries entries{&app::frontend::displayPresent, &playInWindow,
                                                     &app::frontend::writeScreenshot};
  return &entries;
}
