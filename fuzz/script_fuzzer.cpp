// An automation script through the parser: whatever the bytes, every line is accepted or
// refused with its line number; nothing crashes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/automation/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<app::automation::Command> commands;
  app::automation::ScriptError error;
  if (!app::automation::parseScript(text, commands, error) && error.line < 1) std::abort();
  return 0;
}
