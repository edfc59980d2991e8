#include "game/hunting/GunStatTexts.h"

#include "engine/ui/Text.h"

namespace {
void put(engine::Ref<engine::ui::Text>* text, const std::vector<std::string>& row, std::size_t i) {
  if (text && *text && i < row.size()) (*text)->text = row[i];
}
}  // namespace

void GunStatTexts::showStats(const std::vector<std::string>& row) const {
  for (std::size_t i = 0; i < 6; ++i) put(stats[i], row, i);
}

void GunStatTexts::showCost(const std::vector<std::string>& row) const {
  put(cost, row, 6);
  put(label, row, 7);
}
