/*
 * Keeps a list of receipts in memory in step with a JSON file. Load replaces the list from disk
 * and decides whether the file may be written later, Has answers from memory alone, and Add
 * rewrites the whole file from memory plus one new receipt. Load has to run before Add: Add writes
 * only what memory holds, so receipts still unread on disk would be lost.
 */
#include "game/services/store/StoreReceipts.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"

namespace game {

namespace {

// The text carries whole seconds only: the epoch itself gives 1970-01-01T00:00:00Z, 20 characters,
// well inside the buffer.
std::string IsoTime(std::chrono::system_clock::time_point at) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(at);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[64];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

// A missing key, a field that is not a string or an empty productId throws, so one bad entry
// rejects the whole document; Load catches it.
std::vector<StoreReceipt> Parse(const std::string& text) {
  const nlohmann::json document = nlohmann::json::parse(text);
  std::vector<StoreReceipt> receipts;
  for (const nlohmann::json& entry : document.at("receipts")) {
    StoreReceipt receipt{entry.at("productId").get<std::string>(), entry.at("transactionId").get<std::string>(),
                         entry.at("time").get<std::string>()};
    if (receipt.productId.empty()) throw std::runtime_error("a receipt without a productId");
    receipts.push_back(std::move(receipt));
  }
  return receipts;
}

}  // namespace

bool StoreReceipts::Has(const std::string& productId) const {
  return std::any_of(_receipts.begin(), _receipts.end(), [&](const StoreReceipt& r) { return r.productId == productId; });
}

void StoreReceipts::Load() {
  _receipts.clear();
  _outOfReach = false;
  const engine::FileRead read = engine::ReadRegularFile(_file);
  if (read.status == engine::FileRead::Status::Missing) return;
  if (read.status != engine::FileRead::Status::Read) {
    // Unreadable is not damaged: the receipts may be the only proof of a purchase.
    _outOfReach = true;
    engine::Log::Error("The store receipts cannot be used: " + read.problem + "; the game will not write over them");
    return;
  }
  try {
    // Parse fills a list of its own, so when it throws, the list cleared above stays empty rather
    // than half filled.
    _receipts = Parse(read.text);
  } catch (const std::exception& problem) {
    const std::filesystem::path kept = engine::SetAsideDamagedFile(_file);
    engine::Log::Error("The store receipts " + _file.string() + " are damaged (" + problem.what() + "); kept as " +
                       kept.string() + ", nothing is restored from them");
  }
}

bool StoreReceipts::Add(const std::string& productId) {
  if (_outOfReach) {
    engine::Log::Error("The store receipts " + _file.string() + " cannot be used; the purchase is not recorded");
    return false;
  }
  const auto now = std::chrono::system_clock::now();
  const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
  // The id joins the milliseconds and the receipt's position: with two receipts held, the third
  // ends in "-3".
  StoreReceipt receipt{productId, "local-" + std::to_string(millis) + "-" + std::to_string(_receipts.size() + 1), IsoTime(now)};
  nlohmann::json document{{"receipts", nlohmann::json::array()}};
  for (const StoreReceipt& kept : _receipts) {
    document["receipts"].push_back({{"productId", kept.productId}, {"transactionId", kept.transactionId}, {"time", kept.time}});
  }
  document["receipts"].push_back(
      {{"productId", receipt.productId}, {"transactionId", receipt.transactionId}, {"time", receipt.time}});
  std::string error;
  if (!engine::WriteFileAtomically(_file, document.dump(2) + "\n", &error)) {
    engine::Log::Error("The store receipts " + _file.string() + " could not be written: " + error);
    return false;
  }
  // Memory changes only after the write has succeeded, so Has does not report a purchase that
  // failed to reach the disk.
  _receipts.push_back(std::move(receipt));
  return true;
}

}  // namespace game
