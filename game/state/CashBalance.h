#pragma once
// The one cash balance of both game modes, kept under "Cash" in the preferences store.
// Both accessor classes route their cash operations here so that the rules are the same.

namespace game::state::cash {

inline constexpr const char* kKey = "Cash";

int get();
// Stores the balance as given.
void set(int balance);
// Adds amount to the balance, held at the limits of int instead of overflowing.
void credit(int amount);
// Takes amount off the balance without checking it: callers that must not go below zero
// check first (the shops do). Held at the limits of int instead of overflowing.
void debit(int amount);

}  // namespace game::state::cash
