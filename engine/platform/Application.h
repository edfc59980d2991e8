#pragma once
// The application as a whole: quitting and handing web addresses to the system's opener.
// Headless runs (the default) only log and remember the address.
#include <string>

namespace engine {

class Application {
 public:
  // Asks the current world to stop after this frame.
  static void quit();

  // Opens an http:// or https:// address. Other addresses (and ones holding control
  // characters) are refused with an error. Headless it logs "open URL: <url>" and remembers
  // the address; with the opener enabled it also starts the opener program with the address
  // as its only argument (no shell). Returns whether the address was accepted and handed on.
  static bool openURL(const std::string& url);

  // Whether openURL starts the opener program (off by default).
  static void setOpenerEnabled(bool enabled);
  static bool openerEnabled();
  // The program started for openURL (the platform's own by default; tests set a script of theirs).
  static void setOpenerProgram(const std::string& program);
  static const std::string& openerProgram();
  // Waits for every started opener to exit; returns how many were waited for.
  static int waitForOpeners();

  // The last address accepted by openURL (empty when none).
  static const std::string& lastOpenedURL();
  static void clearLastOpenedURL();
};

}  // namespace engine
