// The drop target and what a data object carries: a fake data object
// offers each format in turn (a file list with names in any script,
// virtual files as stream and as memory, Unicode and ANSI text, a picture),
// then a real OLE drag from a second thread onto a form's window, and the
// real clipboard.
#include "shell/win32/ole_drop_target.h"

#include <shlobj.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/base/error.h"
#include "core/ui/window_system.h"
#include "core/ways_in/card_books.h"
#include "core/vcard/vcard_card_list.h"
#include "shell/win32/ole_drop_data.h"
#include "shell/win32/win32_window_system.h"
#include "tests/win32/fake_data_object.h"
#include "tests/win32/probe_form.h"
#include "tests/win32/window_driver.h"

namespace vc {
namespace {

using test::FakeDataObject;

// One card whose N field lists as "Petrow, Iwan"; its length without the terminator, sizeof kCard
// - 1, is the size declared for it in the descriptor test.
const char kCard[] = "BEGIN:VCARD\r\nN:Petrow;Iwan\r\nTEL:0171 5\r\nEND:VCARD\r\n";

// Registering the same name again returns the same id, so the formats offered here match the ones
// the drop code looks up by name.
CLIPFORMAT Registered(const wchar_t* name) { return CLIPFORMAT(::RegisterClipboardFormatW(name)); }

// Widens each char to a byte and a zero byte, then appends a two-byte NUL, so "ab" gives 61 00 62
// 00 00 00. This is right only for ASCII input.
std::string Utf16Le(const std::string& ascii) {
  std::string bytes;
  for (char c : ascii) bytes += {c, '\0'};
  return bytes + std::string(2, '\0');
}

// Virtual files as a mail program offers its attachments.
void OfferVirtualFiles(FakeDataObject& data, const std::vector<std::string>& names) {
  // Only the names go out here, as FileGroupDescriptorW; each file's bytes are offered separately
  // under FileContents at the same index.
  data.Offer(Registered(L"FileGroupDescriptorW"), test::FileGroupDescriptorW(names));
}

// Answers the drag as the vCard window does, and reads what a drop holds.
class CardTarget : public ui::DropTarget {
 public:
  // Answers copy for any kind of card data and none otherwise, and never move, so a source never
  // deletes what was dropped.
  std::uint32_t DragEffect(ui::DropData& data) override {
    return CardDropKindOf(data) == CardDropKind::None ? ui::kDropEffectNone : ui::kDropEffectCopy;
  }
  // The drop is counted before reading, so a read that throws still counts, and its message is
  // kept for the test instead of escaping into OLE.
  void Drop(ui::DropData& data) override {
    ++drops;
    try {
      books = ReadCardBooks(data);
    } catch (const std::exception& e) {
      error = e.what();
    }
  }
  int drops = 0;
  std::vector<CardBook> books;
  std::string error;
};

// Each test brackets its work with OLE initialisation on the test thread, which the drop target,
// the clipboard and DoDragDrop all run under.
class OleDropTargetTest : public ::testing::Test {
 protected:
  void SetUp() override { ::OleInitialize(nullptr); }
  void TearDown() override { ::OleUninitialize(); }
};

// Each case offers one format on a fresh data object; the lambdas capture nothing so they fit the
// function pointer, and receive the FileContents id for virtual files.
TEST_F(OleDropTargetTest, a_drag_shows_copy_only_for_data_that_holds_a_card) {
  const CLIPFORMAT contents = Registered(L"FileContents");
  const struct {
    const char* what;
    void (*offer)(FakeDataObject&, CLIPFORMAT);
    DWORD effect;
  } cases[] = {
      {"file list", [](FakeDataObject& d, CLIPFORMAT) { d.Offer(CF_HDROP, ""); }, DROPEFFECT_COPY},
      {"virtual card file",
       [](FakeDataObject& d, CLIPFORMAT c) {
         OfferVirtualFiles(d, {"Iwan.vcf"});
         d.Offer(c, kCard, TYMED_ISTREAM, 0);
       },
       DROPEFFECT_COPY},
      {"virtual file with a card inside",
       [](FakeDataObject& d, CLIPFORMAT c) {
         OfferVirtualFiles(d, {"anhang.dat"});
         d.Offer(c, kCard, TYMED_HGLOBAL, 0);
       },
       DROPEFFECT_COPY},
      {"Unicode text", [](FakeDataObject& d, CLIPFORMAT) { d.Offer(CF_UNICODETEXT, Utf16Le(kCard)); },
       DROPEFFECT_COPY},
      {"ANSI text", [](FakeDataObject& d, CLIPFORMAT) { d.Offer(CF_TEXT, kCard); }, DROPEFFECT_COPY},
      {"text/vcard", [](FakeDataObject& d, CLIPFORMAT) { d.Offer(Registered(L"text/vcard"), kCard); },
       DROPEFFECT_COPY},
      {"picture", [](FakeDataObject& d, CLIPFORMAT) { d.Offer(CF_DIB, std::string(64, '\x7F')); },
       DROPEFFECT_NONE},
      {"text without a card",
       [](FakeDataObject& d, CLIPFORMAT) { d.Offer(CF_UNICODETEXT, Utf16Le("Bitte anrufen")); },
       DROPEFFECT_NONE},
      {"mail item (storage)",
       [](FakeDataObject& d, CLIPFORMAT c) {
         OfferVirtualFiles(d, {"Besprechung.msg"});
         d.Offer(c, "", TYMED_ISTORAGE, 0);
       },
       DROPEFFECT_NONE},
  };
  for (const auto& c : cases) {
    FakeDataObject data({}, {"C:\\Karten\\a.vcf"});
    c.offer(data, contents);
    CardTarget cards;
    win::OleDropTarget target(cards);
    // Offered copy and move together, the target must narrow the effect to copy or to none.
    DWORD effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    EXPECT_EQ(target.DragEnter(&data, MK_LBUTTON, POINTL{5, 5}, &effect), S_OK);
    EXPECT_EQ(effect, c.effect) << c.what;
    effect = DROPEFFECT_COPY;
    // DragOver gets no data object, so it must repeat the answer DragEnter worked out for the data
    // it was given.
    EXPECT_EQ(target.DragOver(MK_LBUTTON, POINTL{6, 6}, &effect), S_OK);
    EXPECT_EQ(effect, c.effect) << c.what << " (moving)";
    // Each drag is ended before the target and the data leave scope at the end of the iteration.
    EXPECT_EQ(target.DragLeave(), S_OK);
  }
}

// Three virtual files: index 0 a card in a stream, 1 picture bytes in memory, 2 a card in memory.
// Two books result, each named by its own descriptor index, so "anhang.dat" is kept for its
// contents despite its name.
TEST_F(OleDropTargetTest, virtual_files_and_texts_are_read_from_stream_and_memory) {
  const CLIPFORMAT contents = Registered(L"FileContents");
  FakeDataObject data({}, {});
  OfferVirtualFiles(data, {"Iwan.vcf", "Bild.jpg", "anhang.dat"});
  data.Offer(contents, kCard, TYMED_ISTREAM, 0);
  data.Offer(contents, "\xFF\xD8\xFF\xE0 JFIF", TYMED_HGLOBAL, 1);  // no card: passed over
  data.Offer(contents, "BEGIN:VCARD\r\nN:Zweite\r\nEND:VCARD\r\n", TYMED_HGLOBAL, 2);
  win::OleDropData dropped(data);
  const std::vector<CardBook> books = ReadCardBooks(dropped);
  ASSERT_EQ(books.size(), 2u);
  EXPECT_EQ(books[0].name, "Iwan.vcf");
  EXPECT_EQ(books[0].bytes, kCard);
  EXPECT_EQ(books[1].name, "anhang.dat");
  EXPECT_EQ(ListVCardsFromBytes(books[1].bytes).at(0).name, "Zweite");

  // The ANSI text carries a NUL and then "rest", and the Unicode text ends at its own wide NUL;
  // both must yield the card alone.
  for (CLIPFORMAT format : {CLIPFORMAT(CF_UNICODETEXT), CLIPFORMAT(CF_TEXT)}) {
    FakeDataObject text({}, {});
    text.Offer(format, format == CF_TEXT ? std::string(kCard) + '\0' + "rest" : Utf16Le(kCard));
    win::OleDropData textData(text);
    const std::vector<CardBook> fromText = ReadCardBooks(textData);
    ASSERT_EQ(fromText.size(), 1u);
    EXPECT_EQ(ListVCardsFromBytes(fromText[0].bytes).at(0).name, "Petrow, Iwan") << format;
    EXPECT_EQ(fromText[0].bytes.find("rest"), std::string::npos) << "text ends at its NUL";
  }
}

// Names are written as UTF-8 here and handed out as a wide file list, mixing Cyrillic, Polish and
// Chinese script with a name longer than MAX_PATH.
TEST_F(OleDropTargetTest, file_names_in_any_script_and_of_any_length_are_read_whole) {
  const std::string longName = "C:\\" + std::string(300, 'x') + ".vcf";
  FakeDataObject data({CF_HDROP}, {u8"C:\\Karten\\Иван Петров.vcf", u8"D:\\Łódź\\王小明.vcf", longName});
  data.wideNames = true;
  win::OleDropData dropped(data);
  EXPECT_TRUE(dropped.Offers(ui::DropFormat::Files));
  const std::vector<ui::FileName> files = dropped.DroppedFiles();
  ASSERT_EQ(files.size(), 3u);
  EXPECT_EQ(files[0].path, u"C:\\Karten\\\u0418\u0432\u0430\u043D \u041F\u0435\u0442\u0440\u043E\u0432.vcf");
  EXPECT_EQ(files[0].shown, "C:\\Karten\\???? ??????.vcf");
  EXPECT_EQ(files[1].path, u"D:\\\u0141\u00F3d\u017A\\\u738B\u5C0F\u660E.vcf");
  // The long name is 3 + 300 + 4 = 307 characters, past MAX_PATH, and must come back with none cut
  // off.
  EXPECT_EQ(files[2].path.size(), longName.size());
  // The fake records exactly one release after the names are read.
  EXPECT_EQ(data.released, 1);
}

// Both virtual files report a stream of about 2 GB. Reading the start of one pulls only what was
// asked, and the whole read fails on the first file, naming it.
TEST_F(OleDropTargetTest, a_2_gb_stream_is_refused_unread_and_storage_is_no_card) {
  const CLIPFORMAT contents = Registered(L"FileContents");
  FakeDataObject huge({}, {});
  OfferVirtualFiles(huge, {"riesig.vcf", "riesig.dat"});
  huge.OfferHugeStream(contents, 0);
  huge.OfferHugeStream(contents, 1);
  win::OleDropData dropped(huge);
  // Only the first 256 bytes are asked for, and only they may be read from the huge stream.
  EXPECT_EQ(dropped.VirtualFileStart(1, 256).size(), 256u);
  EXPECT_LT(huge.hugeBytesRead.load(), 4096u) << "only the start is looked at";
  try {
    ReadCardBooks(dropped);
    ADD_FAILURE() << "a 2 GB stream was taken";
  } catch (const Error& e) {
    EXPECT_STREQ(e.what(), "Die Vcard-Datei \"riesig.vcf\" kann nicht gelesen werden.");
  }
  EXPECT_LT(huge.hugeBytesRead.load(), 4096u) << "refused by its size, before a byte is read";

  FakeDataObject mail({}, {});
  OfferVirtualFiles(mail, {"Kontakt.vcf"});
  // A mail item comes as storage, not as bytes, so even a ".vcf" name cannot make it a card.
  mail.Offer(contents, "", TYMED_ISTORAGE, 0);
  win::OleDropData mailData(mail);
  EXPECT_THROW(ReadCardBooks(mailData), Error);
}

// A DROPFILES block as any program may put it on the clipboard: the names'
// offset, a point, fNC, fWide, then the bytes given.
std::string FileListBlock(DWORD names, bool wide, const std::string& bytes) {
  // The point and fNC stay zero; pFiles counts from the start of the block, header included.
  DROPFILES header{};
  header.pFiles = names;
  header.fWide = wide;
  return std::string(reinterpret_cast<const char*>(&header), sizeof header) + bytes;
}

TEST_F(OleDropTargetTest, a_file_list_whose_names_lie_outside_its_block_holds_no_files) {
  // Each block must be checked against its own length. "just past the end" is sizeof(DROPFILES) +
  // 3 bytes long with names at offset sizeof(DROPFILES) + 4, one byte beyond. The whole list ends
  // its one name with a wide NUL and then two more zero bytes, which close the list.
  const struct {
    const char* what;
    std::string block;
    std::size_t files;
  } cases[] = {
      {"names far outside", FileListBlock(0x7FFFFFF0, true, Utf16Le("C:\\a.vcf")), 0},
      {"names just past the end", FileListBlock(sizeof(DROPFILES) + 4, false, std::string("a\0\0", 3)), 0},
      {"a list without its last NUL", FileListBlock(sizeof(DROPFILES), false, "C:\\a.vcf"), 0},
      {"a whole list", FileListBlock(sizeof(DROPFILES), true, Utf16Le("C:\\a.vcf") + std::string(2, '\0')), 1},
  };
  for (const auto& c : cases) {
    FakeDataObject data({}, {});
    data.Offer(CF_HDROP, c.block);
    win::OleDropData dropped(data);
    EXPECT_EQ(dropped.DroppedFiles().size(), c.files) << c.what;
  }
}

TEST_F(OleDropTargetTest, a_stream_that_reports_more_than_it_gave_cannot_be_read) {
  const CLIPFORMAT contents = Registered(L"FileContents");
  // The stream claims 1, 512 or 16 << 20 = 16777216 bytes more than it delivers; each overclaim
  // must fail the read with the file's name rather than yield a short or padded card.
  for (ULONG overclaim : {ULONG(1), ULONG(512), ULONG(16) << 20}) {
    FakeDataObject data({}, {});
    OfferVirtualFiles(data, {"Karte.vcf"});
    data.OfferLyingStream(contents, kCard, overclaim, 0);
    win::OleDropData dropped(data);
    try {
      const std::vector<CardBook> books = ReadCardBooks(dropped);
      ADD_FAILURE() << overclaim << " bytes too many were believed: " << books.at(0).bytes.size();
    } catch (const Error& e) {
      EXPECT_STREQ(e.what(), "Die Vcard-Datei \"Karte.vcf\" kann nicht gelesen werden.") << overclaim;
    }
  }
}

// The system may round a block up, and a source may hand more than the
// file: the descriptor's size is where the file ends.
TEST_F(OleDropTargetTest, a_virtual_file_ends_at_the_size_its_descriptor_declares) {
  const CLIPFORMAT contents = Registered(L"FileContents");
  const std::string second = "BEGIN:VCARD\r\nN:Dahinter\r\nEND:VCARD\r\n";
  // Both memory and stream must be cut at the declared size, which drops the NUL and the second
  // card behind it.
  for (DWORD tymed : {DWORD(TYMED_HGLOBAL), DWORD(TYMED_ISTREAM)}) {
    FakeDataObject data({}, {});
    data.Offer(Registered(L"FileGroupDescriptorW"),
               test::FileGroupDescriptorW({"Karte.vcf"}, {sizeof kCard - 1}));
    // One byte of rounding, then a second card behind the declared size.
    data.Offer(contents, std::string(kCard) + '\0' + second, tymed, 0);
    win::OleDropData dropped(data);
    // With 4096 asked and a declared size of sizeof kCard - 1, the start is exactly the card, with
    // nothing from past the declared end.
    EXPECT_EQ(dropped.VirtualFileStart(0, 4096), kCard) << tymed;
    const std::vector<CardBook> books = ReadCardBooks(dropped);
    ASSERT_EQ(books.size(), 1u) << tymed;
    EXPECT_EQ(books[0].bytes, kCard) << tymed;
    EXPECT_EQ(ListVCardsFromBytes(books[0].bytes).size(), 1u) << tymed;
  }
  // Declared larger than the budget: refused before a byte is read.
  FakeDataObject huge({}, {});
  // 3 << 30 is 3 GiB declared, over the reading budget, so the refusal comes from the descriptor
  // alone and hugeBytesRead stays 0.
  huge.Offer(Registered(L"FileGroupDescriptorW"),
             test::FileGroupDescriptorW({"riesig.vcf"}, {std::uint64_t(3) << 30}));
  huge.OfferHugeStream(contents, 0);
  win::OleDropData hugeData(huge);
  EXPECT_THROW(ReadCardBooks(hugeData), Error);
  EXPECT_EQ(huge.hugeBytesRead.load(), 0u);
}

TEST_F(OleDropTargetTest, refused_data_is_an_error_of_the_drop_data_but_never_of_the_drop) {
  FakeDataObject data({CF_HDROP}, {"C:\\a.vcf"});
  // Every GetData now fails with E_OUTOFMEMORY.
  data.refuseGetData = E_OUTOFMEMORY;
  win::OleDropData dropped(data);
  // Offers still reports the file list although fetching it fails; only DroppedFiles, which
  // fetches, throws.
  EXPECT_TRUE(dropped.Offers(ui::DropFormat::Files));
  EXPECT_FALSE(dropped.Offers(ui::DropFormat::AnsiText));
  EXPECT_THROW(dropped.DroppedFiles(), Error);

  CardTarget cards;  // asks for the files, so the error reaches it
  win::OleDropTarget target(cards);
  DWORD effect = DROPEFFECT_COPY;
  // The failed read stays inside CardTarget, so OLE still sees S_OK and a copy, and the source
  // keeps its card.
  EXPECT_EQ(target.Drop(&data, 0, POINTL{}, &effect), S_OK);
  EXPECT_EQ(effect, DWORD(DROPEFFECT_COPY)) << "a copy, so no source deletes the card";
  EXPECT_EQ(cards.drops, 1);
  EXPECT_FALSE(cards.error.empty());
}

// Drops after two looks at the mouse, as a quick drag would.
class QuickDropSource : public IDropSource {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDropSource)) {
      *object = static_cast<IDropSource*>(this);
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  // No reference count: the source lives on the driver thread's stack for one DoDragDrop, so fixed
  // values are returned.
  ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }
  HRESULT STDMETHODCALLTYPE QueryContinueDrag(BOOL escape, DWORD) override {
    if (escape) return DRAGDROP_S_CANCEL;
    // Escape cancels; otherwise the second call drops, after OLE has once shown the target the
    // data under the cursor.
    return ++looks >= 2 ? DRAGDROP_S_DROP : S_OK;
  }
  HRESULT STDMETHODCALLTYPE GiveFeedback(DWORD) override { return DRAGDROP_S_USEDEFAULTCURSORS; }
  int looks = 0;
};

TEST_F(OleDropTargetTest, a_real_drag_of_a_virtual_file_reaches_the_form_and_a_picture_does_not) {
  win::Win32WindowSystem windows;
  ui::ScopedWindowSystem current(windows);
  CardTarget cards;
  auto form = ui::Form::Create<test::ProbeForm>(nullptr, "Prüfung Ablegen");
  // Registration comes before ShowModal; the driver waits below until the shown window really
  // carries it.
  windows.RegisterDropTarget(*form, cards);
  EXPECT_TRUE(windows.DropTargetRegistered(*form));

  HRESULT cardDrag = E_FAIL, pictureDrag = E_FAIL;
  DWORD cardEffect = DROPEFFECT_NONE, pictureEffect = DROPEFFECT_COPY;
  {
    test::WindowDriver driver([&](test::WindowDriver& d) {
      HWND shown = d.WaitForWindow("Prüfung Ablegen");
      if (!shown) return;
      // Waits for the window property that marks it registered for drops, so the drag cannot start
      // before a target exists.
      test::WindowDriver::WaitUntil(
          [shown] { return ::GetPropA(shown, "OleDropTargetInterface") != nullptr; });
      ::OleInitialize(nullptr);
      // The cursor goes to the window's middle, where the quick drop happens.
      RECT r{};
      ::GetWindowRect(shown, &r);
      ::SetCursorPos((r.left + r.right) / 2, (r.top + r.bottom) / 2);
      {
        FakeDataObject data({}, {});
        data.countReleases = false;
        OfferVirtualFiles(data, {u8"Иван.vcf"});
        data.Offer(Registered(L"FileContents"), kCard, TYMED_ISTREAM, 0);
        QuickDropSource source;
        // DoDragDrop blocks this driver thread while the form's modal loop on the test thread
        // receives the drop.
        cardDrag = ::DoDragDrop(&data, &source, DROPEFFECT_COPY | DROPEFFECT_MOVE, &cardEffect);
      }
      {
        FakeDataObject picture({}, {});
        picture.countReleases = false;
        picture.Offer(CF_DIB, std::string(64, '\x7F'));
        QuickDropSource source;
        pictureDrag = ::DoDragDrop(&picture, &source, DROPEFFECT_COPY, &pictureEffect);
      }
      ::OleUninitialize();
      ::PostMessageA(shown, test::kEndProbeMessage, 0, 0);
      d.WaitUntilHidden(shown);
    });
    // Runs on the test thread until the driver posts kEndProbeMessage after both drags.
    form->ShowModal();
    EXPECT_FALSE(driver.NetFired());
  }
  EXPECT_EQ(cardDrag, DRAGDROP_S_DROP);
  // The source allowed a move but learns of a copy: it keeps its file.
  EXPECT_EQ(cardEffect, DWORD(DROPEFFECT_COPY));
  ASSERT_EQ(cards.drops, 1) << "the picture never dropped";
  ASSERT_EQ(cards.books.size(), 1u);
  // The four Cyrillic letters of "Иван.vcf" show as four '?' in the narrow name.
  EXPECT_EQ(cards.books[0].name, "????.vcf");
  EXPECT_EQ(cards.books[0].bytes, kCard);
  // The picture got the none answer and never reached Drop, which is why drops stayed at 1.
  EXPECT_EQ(pictureEffect, DWORD(DROPEFFECT_NONE));

  // After revoking, the window no longer counts as registered.
  windows.RevokeDropTarget(*form);
  EXPECT_FALSE(windows.DropTargetRegistered(*form));
}

TEST_F(OleDropTargetTest, the_real_clipboard_is_read_as_a_drop_is) {
  FakeDataObject data({}, {});
  data.countReleases = false;
  data.Offer(CF_UNICODETEXT, Utf16Le(kCard));
  // The clipboard now holds a pointer to the stack object data until it is emptied.
  ASSERT_EQ(::OleSetClipboard(&data), S_OK);
  std::unique_ptr<ui::DropData> clipboard = win::ClipboardDropData();
  ASSERT_TRUE(clipboard);
  EXPECT_EQ(CardDropKindOf(*clipboard), CardDropKind::Text);
  const std::vector<CardBook> books = ReadCardBooks(*clipboard);
  // The clipboard's data is let go and the clipboard emptied before any assert, so a failed assert
  // cannot return with the clipboard still pointing at the stack object.
  clipboard.reset();
  ::OleSetClipboard(nullptr);
  ASSERT_EQ(books.size(), 1u);
  EXPECT_EQ(ListVCardsFromBytes(books[0].bytes).at(0).name, "Petrow, Iwan");
}

}  // namespace
}  // namespace vc
