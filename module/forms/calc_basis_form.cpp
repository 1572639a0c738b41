#include "module/forms/calc_basis_form.h"

#include <new>
#include <vector>

#include "core/base/error.h"
#include "core/base/numbers.h"
#include "core/base/phase_marks.h"
#include "core/base/scope_exit.h"
#include "core/host/order_data_bound.h"
#include "core/host/value_compression.h"
#include "core/platform/platform.h"
#include "core/services/form_preparation.h"
#include "core/services/message_box.h"
#include "core/ui/window_system.h"

namespace vc {

namespace {

void ShowCommitError(const std::string& text) {
  ShowMessageBox("<B>Kalkulation kann nicht gespeichert werden:</B><BR>" + EscapeHtml(text), "", "");
}

double SystemFloatOrZero(const std::string& text) {
  double value = 0;
  return TryParseSystemFloat(text, CurrentPlatform().DecimalSeparator(), value) ? value : 0;
}

}  // namespace

TFCalcBasisClass::TFCalcBasisClass(Component* owner, std::string className, std::string name)
    : Form(owner, std::move(className), std::move(name)) {
  AddAncestor("TFCalcBasisClass");
  SetCaption("FCalcBasisClass");
  SetBounds(0, 0, 372, 109);
  SetColor(clBtnFace);
}

TFCalcBasisClass::~TFCalcBasisClass() = default;

void TFCalcBasisClass::OpenExchange(const std::string& mapName) {
  mapStream_.reset();
  FMapName = mapName;
  mapStream_ = std::make_unique<MemoryMappedFileStream>(
      FMapName, MemoryMappedFileStream::kReadWrite, kExchangeMapSize);
  // The table is read from a copy, so that nothing another process writes
  // into the map meanwhile changes it under the reader. The NUL bytes after
  // the host's text read as line breaks that make no line: the copy ends
  // before them (a fresh megabyte to copy into costs a call about 4 ms under
  // Wine).
  const std::int32_t used = mapStream_->SizeBeforeNulPadding();
  std::vector<char> copy(static_cast<std::size_t>(used));
  mapStream_->SetPosition(0);
  const std::int32_t got = mapStream_->Read(copy.data(), used);
  LoadExchangeTable(mapKM_, copy.data(), std::size_t(got));
}

void TFCalcBasisClass::CloseExchange() {
  if (!mapStream_) return;
  std::unique_ptr<MemoryMappedFileStream> stream = std::move(mapStream_);
  stream->Close();
}

void TFCalcBasisClass::FormCreate() {
  FGridView = ui::Form::Create<TFSmartDataGridView>(this).release();  // owned by this form
  FGridView->SetParent(this);
  FPrepareEnabled = true;
  PrepareForm(*this, true);
}

void TFCalcBasisClass::FormShow() { PostMessage(ui::WM_STARTMODULE, 0, 0); }

void TFCalcBasisClass::FormDestroy() {}

bool TFCalcBasisClass::HandleMessage(unsigned message, std::uintptr_t wParam,
                                     std::intptr_t lParam) {
  if (message == ui::WM_STARTMODULE) {
    WMStartModule();
    return true;
  }
  return Form::HandleMessage(message, wParam, lParam);
}

void TFCalcBasisClass::ReadContextKeys() {
  FV5 = 0;
  FCanCompress = false;
  for (mapKM_.First(); !mapKM_.Eof(); mapKM_.Next()) {
    const std::string ident = mapKM_.Ident();
    const std::string value = mapKM_.ValueB();
    if (ident == "V5") FV5 = std::uint8_t(StrToIntDef0(value));
    else if (ident == "CANCOMPRESS") FCanCompress = value == "1";
    else if (ident == "Servertype") FServertype = std::uint8_t(StrToIntDef0(value));
    else if (ident == "Netto") FNetto = std::uint8_t(StrToIntDef0(value));
    else if (ident == "DM") FDM = std::uint8_t(StrToIntDef0(value));
    else if (ident == "CPID") FCPID = StrToIntDef0(value);
    else if (ident == "CPAdressID") FCPAdressID = StrToIntDef0(value);
    else if (ident == "CPID_ORDER") FCPID_ORDER = StrToIntDef0(value);
    else if (ident == "Browse") FBrowse = std::uint8_t(StrToIntDef0(value));
    else if (ident == "ADRESSNAME") FAdressName = value;
    else if (ident == "CPSTEUERHIGH") FCPSteuerHigh = SystemFloatOrZero(value);
    else if (ident == "CPSTEUERLOW") FCPSteuerLow = SystemFloatOrZero(value);
    else if (ident == "CalcFileName") FCalcFileName = value;
  }
}

void TFCalcBasisClass::WMStartModule() {
  ui::CurrentWindowSystem().SetScreenCursor(ui::crWaitAnimated);
  // The default cursor comes back when the start ends, whatever happens.
  auto restoreCursor = ScopeExit([] {
    if (ui::WindowSystem* ws = ui::ActiveWindowSystem()) ws->SetScreenCursor(ui::crDefault);
  });
  try {
    ReadContextKeys();
    LoadOrderData();
    RefuseWhatCannotBeCommitted();
    if (FPrepareEnabled) PrepareModule();
    MarkPhaseEnd("start");
    StartModule();
  } catch (const Error& e) {
    ShowMessageBox(PossibleErrorHeader() + EscapeHtml(e.Message()), "", "");
    PostMessage(ui::WM_CLOSE_, 0, 0);
  }
}

void TFCalcBasisClass::LoadOrderData() {
  if (!mapKM_.Locate("DATA")) return;
  TDataGrid& grid = FGridView->DataGridOrder();
  // Lines that could never go back are refused before they are loaded; a
  // packed value already while it unpacks. Once loaded, the rows are
  // measured as the commit will write them.
  const std::size_t mapSize = std::size_t(kExchangeMapSize);
  const std::string value =
      FCanCompress ? OpenValueStream(RefuseOrderLinesWhileUnpacking(grid, mapSize)) : mapKM_.ValueA();
  RefuseOrderLinesThatCannotReturn(value, grid, FCanCompress, mapSize);
  {
    grid.BeginLoading();
    auto endLoading = ScopeExit([&grid] { grid.EndLoading(false); });
    grid.LoadFromStream(value);  // a stream it cannot read fully keeps what was read
  }
  RefuseOrderThatCannotReturn(grid, FCanCompress, mapSize);
}

void TFCalcBasisClass::SaveOrderData() {
  std::string stream;
  // The grid has shown why it failed; a cut-off order must never reach the
  // host, so the commit fails too. A stream that could not travel back
  // whole is such a failure.
  const std::size_t largest = LargestReturnableOrderStream(FCanCompress, kExchangeMapSize);
  if (!FGridView->DataGridOrder().SaveToStream(stream, largest))
    throw Error("Die Auftragspositionen wurden nicht vollständig gespeichert.");
  if (FCanCompress) {
    StoreStreamValue("DATA", stream);
    return;
  }
  if (!mapKM_.Locate("DATA")) mapKM_.Append();
  mapKM_.SetIdent(std::string("DATA"));
  mapKM_.SetValueA(stream);
}

void TFCalcBasisClass::StoreStreamValue(const std::string& ident, const std::string& source) {
  if (!mapKM_.Locate(ident)) mapKM_.Append();
  mapKM_.SetIdent(ident);
  mapKM_.SetValueA(FCanCompress ? CompressStream(source) : source);
}

std::string TFCalcBasisClass::OpenValueStream(const UnpackCheck& check) {
  const std::string stored = mapKM_.ValueA();
  return FCanCompress ? DecompressStream(stored, check) : stored;
}

void TFCalcBasisClass::WriteCommitRows() {
  if (!mapKM_.Locate("CalcFileName")) mapKM_.Append();
  mapKM_.SetIdent("CalcFileName");
  mapKM_.SetValueB(FCalcFileName);

  if (!mapKM_.Locate("ACTION")) mapKM_.Append();
  mapKM_.SetIdent("ACTION");
  mapKM_.SetValueB(std::string("WRITE"));

  SaveOrderData();
}

void TFCalcBasisClass::RefuseWhatCannotBeCommitted() {
  // An order taken at start whose commit must fail loses what the call was
  // for (the host's automatic import, the user's work), so the commit is
  // measured now, on a copy: the host's rows as they stand, the commit's
  // own rows and the order lines as the save writes them.
  ExchangeTable hostRows = mapKM_;
  auto restore = ScopeExit([&] { mapKM_ = std::move(hostRows); });
  WriteCommitRows();
  const std::size_t size = SaveExchangeTable(mapKM_).size();
  if (size > std::size_t(kExchangeMapSize))
    throw Error("Auftragsdaten sind zu umfangreich: die Rückgabe hätte " + std::to_string(size) +
                " Bytes, höchstens " + std::to_string(kExchangeMapSize));
}

bool TFCalcBasisClass::Commit() {
  try {
    WriteCommitRows();

    if (!mapStream_) throw Error("Map defekt.");
    mapStream_->SetPosition(0);
    const std::string text = SaveExchangeTable(mapKM_);
    if (text.size() > std::size_t(kExchangeMapSize))
      throw Error("Auftragsdaten sind zu umfangreich");

    // The text, then NUL bytes to the map's end, from a small block: a
    // commit under memory pressure needs no megabyte of zeros.
    static const char kZeros[65536] = {};
    mapStream_->SetPosition(0);
    mapStream_->Write(text.data(), std::int32_t(text.size()));
    for (std::int32_t left = kExchangeMapSize - std::int32_t(text.size()); left > 0;) {
      const std::int32_t n = left < std::int32_t(sizeof kZeros) ? left : std::int32_t(sizeof kZeros);
      mapStream_->Write(kZeros, n);
      left -= n;
    }
    return true;
  } catch (const Error& e) {
    ShowCommitError(e.Message());
    return false;
  } catch (const std::bad_alloc&) {
    // Out of memory is said like any other failure; the map is untouched.
    ShowCommitError("Zu wenig Arbeitsspeicher.");
    return false;
  }
}

}  // namespace vc
