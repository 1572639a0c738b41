#include "core/ui/markup/markup_parser.h"

#include <cstddef>

#include "core/base/strings.h"

namespace vc {

namespace {

bool IsNameChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

struct Entity {
  const char* name;  // with "&" and ";"
  const char* text;
};
constexpr Entity kEntities[] = {
    {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}, {"&quot;", "\""}, {"&nbsp;", " "}};

class Parser {
 public:
  explicit Parser(const std::string& text) : text_(text) {}

  MarkupDocument Run() {
    std::size_t i = 0;
    while (i < text_.size()) {
      const char c = text_[i];
      if (c == '<') {
        i = Tag(i);
      } else if (c == '&') {
        i = EntityAt(i);
      } else {
        if (c != '\r' && c != '\n') AddText(std::string(1, c));
        ++i;
      }
    }
    return std::move(document_);
  }

 private:
  // Reads the tag that starts at `open` and returns the index behind it.
  std::size_t Tag(std::size_t open) {
    std::size_t close = text_.find('>', open + 1);
    const std::size_t end = close == std::string::npos ? text_.size() : close;
    const std::string body = text_.substr(open + 1, end - open - 1);

    std::size_t p = 0;
    const bool closing = p < body.size() && body[p] == '/';
    if (closing) ++p;
    std::size_t nameStart = p;
    while (p < body.size() && IsNameChar(body[p])) ++p;
    const std::string name = UpperAscii(body.substr(nameStart, p - nameStart));

    if (name == "B") {
      bold_ = !closing;
    } else if (name == "U") {
      underline_ = !closing;
    } else if (name == "BR" && !closing) {
      MarkupPiece piece;
      piece.kind = MarkupPiece::Kind::LineBreak;
      document_.pieces.push_back(std::move(piece));
    } else if (name == "A") {
      if (closing) {
        link_ = -1;
      } else {
        document_.links.push_back(FirstQuotedValue(body));
        link_ = int(document_.links.size()) - 1;
      }
    }
    return close == std::string::npos ? text_.size() : close + 1;
  }

  // The first double-quoted value of a tag; an open quote runs to the end.
  static std::string FirstQuotedValue(const std::string& body) {
    std::size_t quote = body.find('"');
    if (quote == std::string::npos) return std::string();
    std::size_t endQuote = body.find('"', quote + 1);
    if (endQuote == std::string::npos) endQuote = body.size();
    return body.substr(quote + 1, endQuote - quote - 1);
  }

  std::size_t EntityAt(std::size_t at) {
    for (const Entity& e : kEntities) {
      if (text_.compare(at, std::char_traits<char>::length(e.name), e.name) == 0) {
        AddText(e.text);
        return at + std::char_traits<char>::length(e.name);
      }
    }
    AddText("&");
    return at + 1;
  }

  void AddText(const std::string& text) {
    auto& pieces = document_.pieces;
    if (!pieces.empty()) {
      MarkupPiece& last = pieces.back();
      if (last.kind == MarkupPiece::Kind::Text && last.bold == bold_ && last.underline == underline_ &&
          last.link == link_) {
        last.text += text;
        return;
      }
    }
    MarkupPiece piece;
    piece.text = text;
    piece.bold = bold_;
    piece.underline = underline_;
    piece.link = link_;
    pieces.push_back(std::move(piece));
  }

  const std::string& text_;
  MarkupDocument document_;
  bool bold_ = false;
  bool underline_ = false;
  int link_ = -1;
};

}  // namespace

MarkupDocument ParseMarkup(const std::string& text) { return Parser(text).Run(); }

}  // namespace vc
