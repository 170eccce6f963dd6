#pragma once
// The local store's receipts: every purchase it confirmed, in <data dir>/receipts.json, written
// whole to a temporary file and renamed over the old one. A file that cannot be read as receipts
// is set aside as "<file>.bad-<time>" with one error line and counts as no receipts, so a
// damaged file never grants anything. A file that exists but cannot be read, or is no regular
// file, is left alone: no receipts, and no purchase is recorded over it.

#include <filesystem>
#include <string>
#include <vector>

namespace game {

struct StoreReceipt {
  std::string productId;
  std::string transactionId;
  std::string time;  // ISO 8601, UTC
};

class StoreReceipts {
 public:
  static constexpr const char* FileName = "receipts.json";

  explicit StoreReceipts(std::filesystem::path file) : _file(std::move(file)) {}

  const std::filesystem::path& File() const { return _file; }
  const std::vector<StoreReceipt>& All() const { return _receipts; }
  bool Has(const std::string& productId) const;

  // Reads the file; no file is no receipts.
  void Load();
  // Adds a receipt for the product and writes the file; false (logged, nothing added) when the
  // file could not be written.
  bool Add(const std::string& productId);

 private:
  std::filesystem::path _file;
  std::vector<StoreReceipt> _receipts;
  bool _outOfReach = false;
};

}  // namespace game
