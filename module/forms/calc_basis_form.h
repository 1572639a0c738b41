#pragma once
// The base form of every calculation module: owns the exchange table and
// the map stream, reads the host's context keys, and writes the table back
// into the map on Commit. A module derives from it and does its own work in
// StartModule.
#include <cstdint>
#include <memory>
#include <string>

#include "core/host/exchange_table.h"
#include "core/host/map_stream.h"
#include "core/host/value_compression.h"
#include "core/ui/form.h"
#include "module/forms/smart_data_grid_view.h"

namespace vc {

class TFCalcBasisClass : public ui::Form {
 public:
  TFCalcBasisClass(Component* owner, std::string className, std::string name);
  ~TFCalcBasisClass() override;

  // Opens the named map, copies its 1,000,000 bytes and loads MapKM from the
  // copy. Errors pass on unchanged.
  void OpenExchange(const std::string& mapName);
  // Flushes, unmaps and closes the map; errors (the close texts) pass on.
  void CloseExchange();

  void FormCreate() override;
  void FormShow() override;
  void FormDestroy() override;
  bool HandleMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) override;

  // WM_STARTMODULE: the context keys, the order lines, then the module's start.
  // Order lines that a commit could not write back are refused before the
  // module's start (RefuseWhatCannotBeCommitted).
  void WMStartModule();
  virtual void LoadOrderData();
  virtual void SaveOrderData();
  // Writes the table back into the map; false (after showing why) on failure.
  virtual bool Commit();
  virtual void StartModule() {}
  virtual void PrepareModule() {}

  // Stores the whole of source as ValueA of the first row Ident (appended
  // when missing), compressed when the host allows it.
  void StoreStreamValue(const std::string& ident, const std::string& source);
  // ValueA of the current row, decompressed when the host allows it; check
  // sees the value as it unpacks (value_compression.h).
  std::string OpenValueStream(const UnpackCheck& check = {});

  ExchangeTable& MapKM() { return mapKM_; }
  MemoryMappedFileStream* MapStream() { return mapStream_.get(); }

  // The hidden view whose grid holds the order lines (owned as a component).
  TFSmartDataGridView* FGridView = nullptr;
  // The host's context, read by WMStartModule; kept for derived modules.
  std::string FCalcFileName;
  bool FPrepareEnabled = false;
  std::uint8_t FNetto = 0;
  std::uint8_t FDM = 0;
  std::int32_t FCPID = 0;
  std::int32_t FCPID_ORDER = 0;
  std::int32_t FCPAdressID = 0;
  std::string FAdressName;
  std::uint8_t FBrowse = 0;
  std::string FMapName;
  double FCPSteuerHigh = 0;
  double FCPSteuerLow = 0;
  std::uint8_t FV5 = 0;
  std::uint8_t FServertype = 0;
  bool FCanCompress = false;

 private:
  void ReadContextKeys();
  // Commit's rows: CalcFileName, ACTION and the order lines (SaveOrderData).
  void WriteCommitRows();
  // Throws Error when the table, as a commit would write it now, would not
  // fit the map; the table itself stays as it is.
  void RefuseWhatCannotBeCommitted();

  ExchangeTable mapKM_;
  std::unique_ptr<MemoryMappedFileStream> mapStream_;
};

}  // namespace vc
