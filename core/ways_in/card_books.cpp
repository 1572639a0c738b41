#include "core/ways_in/card_books.h"

#include <algorithm>

#include "core/vcard/vcard_card_text.h"

#include "core/base/error.h"
#include "core/base/strings.h"
#include "core/platform/wide_file.h"

namespace vc {

namespace {

const char* const kTextName = "Text";

// What the books of one drop may still take, together.
class ReadBudget {
 public:
  explicit ReadBudget(std::size_t bytes) : left_(bytes) {}
  std::size_t Left() const { return left_; }
  void Spend(std::size_t bytes) { left_ -= std::min(bytes, left_); }

 private:
  std::size_t left_;
};

const ui::DropFormat kTextFormats[] = {ui::DropFormat::CardText, ui::DropFormat::UnicodeText,
                                       ui::DropFormat::AnsiText};

// The first offered text that holds a card; false when none does.
bool FindCardText(ui::DropData& data, CardBook& book, std::size_t limit) {
  for (ui::DropFormat format : kTextFormats) {
    if (!data.Offers(format)) continue;
    std::string text;
    try {
      text = data.Text(format, limit);
    } catch (const std::exception&) {
      throw Error(UnreadableCardFileMessage(kTextName));
    }
    if (!TextHoldsCard(text)) continue;
    book = CardBook{kTextName, std::move(text)};
    return true;
  }
  return false;
}

bool AnyVirtualFileHoldsCard(ui::DropData& data) {
  const std::vector<std::string> names = data.VirtualFileNames();
  for (const std::string& name : names)
    if (HasCardExtension(name)) return true;
  // A source asked for a file's start may have to render the file first.
  for (std::size_t i = 0; i < names.size() && i < kDragCheckFiles; ++i) {
    try {
      if (StartsWithCard(data.VirtualFileStart(i, kCardStartSpan))) return true;
    } catch (const std::exception&) {
      // Storage or an unreadable stream: no card.
    }
  }
  return false;
}

std::vector<std::string> VirtualFileNames(ui::DropData& data) {
  try {
    return data.VirtualFileNames();
  } catch (const std::exception&) {
    throw Error(UnreadableCardFileMessage(kTextName));
  }
}

std::vector<CardBook> ReadVirtualFiles(ui::DropData& data, ReadBudget& budget) {
  const std::vector<std::string> names = VirtualFileNames(data);
  std::vector<CardBook> books;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const bool named = HasCardExtension(names[i]);
    if (!named) {
      // Only the start is read of a file that may be anything.
      try {
        if (!StartsWithCard(data.VirtualFileStart(i, kCardStartSpan))) continue;
      } catch (const std::exception&) {
        continue;
      }
    }
    std::string bytes;
    try {
      bytes = data.VirtualFileContents(i, budget.Left());
    } catch (const std::exception&) {
      throw Error(UnreadableCardFileMessage(names[i]));
    }
    budget.Spend(bytes.size());
    books.push_back(CardBook{names[i], std::move(bytes)});
  }
  return books;
}

std::vector<CardBook> ReadFiles(ui::DropData& data, ReadBudget& budget) {
  const std::vector<ui::FileName> files = data.DroppedFiles();
  std::vector<CardBook> books;
  if (files.size() == 1) return OneBook(ReadCardBook(files.front(), budget.Left()));
  // Of several files, one that cannot be read holds no card either; one
  // beyond what the budget has left is refused, not passed over.
  for (const ui::FileName& file : files) {
    CardBook book{file.shown, {}};
    const WideFileRead read = ReadWideNamedFileWithin(file.path, book.bytes, budget.Left());
    if (read == WideFileRead::TooLarge) throw Error(UnreadableCardFileMessage(file.shown));
    if (read != WideFileRead::Read || !HoldsCard(book.name, book.bytes)) continue;
    budget.Spend(book.bytes.size());
    books.push_back(std::move(book));
  }
  if (books.empty()) throw Error(UnreadableCardFileMessage(files.empty() ? kTextName : files.front().shown));
  return books;
}

}  // namespace

CardDropKind CardDropKindOf(ui::DropData& data) {
  try {
    if (data.Offers(ui::DropFormat::Files)) return CardDropKind::Files;
    if (data.Offers(ui::DropFormat::VirtualFiles) && AnyVirtualFileHoldsCard(data))
      return CardDropKind::VirtualFiles;
    CardBook text;
    if (FindCardText(data, text, kMaxCardBookBytes)) return CardDropKind::Text;
  } catch (const std::exception&) {
  }
  return CardDropKind::None;
}

std::vector<CardBook> ReadCardBooks(ui::DropData& data, std::size_t budgetBytes) {
  ReadBudget budget(budgetBytes);
  if (data.Offers(ui::DropFormat::Files)) return ReadFiles(data, budget);
  std::string name = kTextName;
  if (data.Offers(ui::DropFormat::VirtualFiles)) {
    std::vector<CardBook> books = ReadVirtualFiles(data, budget);
    if (!books.empty()) return books;
    const std::vector<std::string> names = VirtualFileNames(data);
    if (!names.empty()) name = names.front();
  }
  // A browser offers a page as a virtual file and its text beside it.
  CardBook text;
  if (FindCardText(data, text, budget.Left())) return OneBook(std::move(text));
  throw Error(UnreadableCardFileMessage(name));
}

CardBook ReadCardBook(const ui::FileName& file, std::size_t limit) {
  CardBook book{file.shown, {}};
  if (!ReadWideNamedFile(file.path, book.bytes, limit))
    throw Error(UnreadableCardFileMessage(file.shown));
  return book;
}

std::vector<CardBook> OneBook(CardBook&& book) {
  std::vector<CardBook> books;
  books.push_back(std::move(book));
  return books;
}

}  // namespace vc
