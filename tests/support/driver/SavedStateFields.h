#pragma once

#include <nlohmann/json.hpp>

// The `saved` field of the state: what the level's restore point file holds now, read from the disc as the next
// start will read it, without touching the file (a damaged one is reported, not set aside):
//   {"valid": bool, "clock": unix seconds of the snapshot or null, "unitsCount": n,
//    "cells": [[column, row, "Kind", tier or null], ...]}   (empty cells left out)
// or {"damaged": "why"} when the file cannot be read, or {"valid": false} when there is none. With it a run that is
// killed can tell which snapshot the next start rebuilds, and how old it was when the game died.
namespace Testing {

class Driver;

[[nodiscard]] nlohmann::ordered_json WriteSavedPoint(Driver& driver);

}  // namespace Testing
