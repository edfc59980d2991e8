// A remote settings file fetched by the remote-configuration service: whatever the bytes, the
// fetch ends (completed or faulted) before the call returns, and a failed fetch is reported
// in exactly one log line that names the file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "fuzz/FuzzFolder.h"
#include "kits/remoteconfig/RemoteConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = [] {
    // Every bad input is reported; the log's echo to stderr would slow the run.
    std::cerr.rdbuf(nullptr);
    return true;
  }();
  (void)quiet;
  const std::string path = (korvane_fuzz::folder() / "remote.json").string();
  korvane_fuzz::writeFile(path, data, size);

  int errors = 0;
  bool named = true;
  engine::log::Sink previous =
      engine::log::setSink([&](engine::log::Level level, std::string_view line) {
        if (level != engine::log::Level::Error) return;
        ++errors;
        named = named && line.starts_with(path + ":");
      });
  using namespace kits::remoteconfig;
  RemoteConfig& service = RemoteConfig::instance();
  service.reset();
  service.setSourceFile(path);
  service.setClock([] { return 0.0; });
  bool ended = false;
  TaskOutcome outcome = TaskOutcome::Canceled;
  service.fetch(0, [&](TaskOutcome o) {
    ended = true;
    outcome = o;
  });
  engine::log::setSink(std::move(previous));
  if (!ended) std::abort();
  const bool failed = service.info().status == LastFetchStatus::Failure &&
                      service.info().reason == FetchFailureReason::Error;
  if (failed && (outcome != TaskOutcome::Faulted || errors != 1 || !named)) std::abort();
  if (!failed && errors != 0) std::abort();
  // The game goes on: the settings answer from their defaults or the fetched values.
  service.activate();
  (void)service.getBoolean("ShowAdsAndroid");
  service.reset();
  return 0;
}
