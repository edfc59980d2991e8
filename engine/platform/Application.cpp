/*
 * Checks web addresses, logs and remembers the accepted ones and, when enabled, hands them to an
 * outside program or a browser tab. The settings, the last address and the ids of started
 * processes share one static state. A request passes the check first, is then recorded, and
 * reaches the opener only if that is enabled. Started processes stay listed until a later opening
 * finds them finished or a caller waits for them all.
 */
#include "engine/platform/Application.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#endif
#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"

// POSIX leaves this declaration to the program; it passes our own environment on to the opener.
extern char** environ;

namespace engine {
namespace {

#ifdef __APPLE__
constexpr const char* kPlatformOpener = "open";
#else
constexpr const char* kPlatformOpener = "xdg-open";
#endif

struct OpenerState {
  bool enabled = false;
  std::string program = kPlatformOpener;
  std::string lastURL;
  std::vector<pid_t> running;
};

// Built on first use, so callers need not care about the order in which static objects are set up.
OpenerState& state() {
  static OpenerState s;
  return s;
}

// The address as it may appear in a log line: control characters shown as '?'.
std::string printable(std::string url) {
  for (char& c : url)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  return url;
}

// Only s is lowered, so the prefix must already be in lower case.
bool startsWithNoCase(const std::string& s, const std::string& prefix) {
  if (s.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
  return true;
}

bool acceptable(const std::string& url) {
  const std::size_t scheme = startsWithNoCase(url, "https://")  ? 8
                             : startsWithNoCase(url, "http://") ? 7
                                                                : 0;
  if (scheme == 0 || url.size() == scheme) return false;
  for (unsigned char c : url)
    if (c < 0x20 || c == 0x7f) return false;
  return true;
}

// Collects openers that have exited, so that none lingers as a zombie.
void reapFinished() {
  auto& running = state().running;
  for (auto it = running.begin(); it != running.end();) {
    int status = 0;
    // WNOHANG makes this return 0 for a process still running, which stays listed. ECHILD means
    // there is no such child left to collect, so its entry goes too.
    pid_t r = waitpid(*it, &status, WNOHANG);
    if (r == *it || (r < 0 && errno == ECHILD))
      it = running.erase(it);
    else
      ++it;
  }
}

#ifdef __EMSCRIPTEN__
// In a page the address opens in a new tab of the browser (never with access back to the
// game's page); under node there is no browser to hand it to.
bool spawnOpener(const std::string& url) {
  // clang-format off
  const int opened = EM_ASM_INT({
    if (typeof window === 'undefined' || !window.open) return 0;
    window.open(UTF8ToString($0), '_blank', 'noopener,noreferrer');
    return 1;
  }, url.c_str());
  // clang-format on
  if (!opened) log::error("open URL failed: no browser window to open " + url + " in");
  return opened != 0;
}
#else
bool spawnOpener(const std::string& url) {
  std::string program = state().program;
  // The argument array needs writable strings, hence the copies, which must outlive the spawn
  // call.
  std::string argument = url;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  const int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
  // posix_spawnp returns its error code directly, so rc is read here and not errno.
  if (rc != 0) {
    log::error("open URL failed: cannot start " + program + ": " + std::strerror(rc));
    return false;
  }
  state().running.push_back(pid);
  return true;
}
#endif

}  // namespace

void Application::quit() {
  if (World::hasCurrent()) World::current().quit();
}

bool Application::openURL(const std::string& url) {
  if (!acceptable(url)) {
    log::error("refused to open URL (only http:// and https:// are opened): " + printable(url));
    return false;
  }
  log::info("open URL: " + url);
  // Stored before the opener is tried, so the address is remembered even if starting it fails.
  state().lastURL = url;
  if (!state().enabled) return true;
  reapFinished();
  return spawnOpener(url);
}

void Application::setOpenerEnabled(bool enabled) {
  state().enabled = enabled;
}
bool Application::openerEnabled() {
  return state().enabled;
}

// An empty name restores the platform's own opener.
void Application::setOpenerProgram(const std::string& program) {
  state().program = program.empty() ? kPlatformOpener : program;
}
const std::string& Application::openerProgram() {
  return state().program;
}

int Application::waitForOpeners() {
  int waited = 0;
  for (pid_t pid : state().running) {
    int status = 0;
    // A signal can interrupt the wait, which is then repeated. Any other failure ends the loop,
    // and the entry still counts as waited for.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    ++waited;
  }
  state().running.clear();
  return waited;
}

const std::string& Application::lastOpenedURL() {
  return state().lastURL;
}
void Application::clearLastOpenedURL() {
  state().lastURL.clear();
}

}  // namespace engine
