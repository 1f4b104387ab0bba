// The front-ends' messages, which go on a console and into the feedback
// files: built in UTF-8 from a verdict and its comment, with a token and up
// to two file names in it, each character of the native text appears once,
// as itself or as '?' where the judging system refuses it, and the message
// is one line of well-formed UTF-8. The comment with its names spelt in code
// page 866 keeps every other byte.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <string_view>

#include "die_path/verdict_messages.h"
#include "framework/messages.h"
#include "framework/text.h"
#include "framework/verdict.h"
#include "front_ends/utf8_message.h"
#include "platform/cp866.h"
#include "platform/standard_streams.h"

namespace {

void Expect(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "fuzz_utf8_message: broken: %s\n", what);
  std::abort();
}

// The code point of the well-formed UTF-8 character at text[i] and its
// length; 0 for a byte that starts none. Written from the standard's table
// of well-formed sequences, apart from the code under test.
size_t Decode(std::string_view text, size_t i, uint32_t* code) {
  auto at = [&](size_t k) -> unsigned {
    return k < text.size() ? static_cast<unsigned char>(text[k]) : 0x100;
  };
  const unsigned b0 = at(i);
  struct Form {
    unsigned low0, high0, low1, high1;
    size_t length;
  };
  static const Form kForms[] = {
      {0x00, 0x7F, 0, 0, 1},       {0xC2, 0xDF, 0x80, 0xBF, 2},
      {0xE0, 0xE0, 0xA0, 0xBF, 3}, {0xE1, 0xEC, 0x80, 0xBF, 3},
      {0xED, 0xED, 0x80, 0x9F, 3}, {0xEE, 0xEF, 0x80, 0xBF, 3},
      {0xF0, 0xF0, 0x90, 0xBF, 4}, {0xF1, 0xF3, 0x80, 0xBF, 4},
      {0xF4, 0xF4, 0x80, 0x8F, 4},
  };
  for (const Form& form : kForms) {
    if (b0 < form.low0 || b0 > form.high0) continue;
    if (form.length == 1) {
      *code = b0;
      return 1;
    }
    if (at(i + 1) < form.low1 || at(i + 1) > form.high1) return 0;
    for (size_t k = 2; k < form.length; ++k)
      if (at(i + k) < 0x80 || at(i + k) > 0xBF) return 0;
    static const unsigned kLeadBits[] = {0, 0, 0x1F, 0x0F, 0x07};
    uint32_t value = b0 & kLeadBits[form.length];
    for (size_t k = 1; k < form.length; ++k) value = (value << 6) | (at(i + k) & 0x3F);
    *code = value;
    return form.length;
  }
  return 0;
}

bool Refused(uint32_t code, Utf8Rule rule) {
  const bool control = code < 0x20 || (code >= 0x7F && code < 0xA0);
  if (rule == Utf8Printable) return control;
  return (control && code != '\t') || (code >= 0x80 && code < 0xC0);
}

// What the message must show of a text: each character of code page 866,
// or of a name each UTF-8 character, and '?' for a refused one or a byte
// that is no UTF-8.
void ExpectCodes(std::string_view text, bool name, Utf8Rule rule, std::u32string* codes) {
  for (size_t i = 0; i < text.size();) {
    uint32_t code = '?';
    size_t length = 1;
    if (name && !platform::kNamesInCp866) {
      length = Decode(text, i, &code);
      if (length == 0) {
        code = '?';
        length = 1;
      }
    } else {
      code = static_cast<uint16_t>(platform::WideFromCp866(text[i]));
    }
    codes->push_back(Refused(code, rule) ? U'?' : code);
    i += length;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // One byte of settings, one for the verdict's text, one for the comment's
  // message, two unused; then the comment's value up to the first 0xFF and
  // the name of the file it is blamed on.
  if (size < 5) return 0;
  const Utf8Rule rule = (data[0] & 1) != 0 ? Utf8CmsSafe : Utf8Printable;
  const Language language = (data[0] & 2) != 0 ? LanguageEnglish : LanguageRussian;
  const bool inFile = (data[0] & 4) != 0;
  const std::string_view rest(reinterpret_cast<const char*>(data) + 5, size - 5);
  const size_t cut = std::min(rest.find('\xff'), rest.size());
  const std::string_view value = rest.substr(0, std::min<size_t>(cut, 255));
  const std::string_view file = rest.substr(std::min(cut + 1, rest.size())).substr(0, 255);

  static const Message* const kTexts[] = {&messages::kOk, &messages::kWrongAnswer,
                                          &messages::kPresentationError, &messages::kPartial,
                                          &messages::kFailure};
  constexpr size_t kFramework = std::size(messages::kFrameworkCatalogue);
  constexpr size_t kPathCheck = std::size(messages::kPathCheckCatalogue);
  const size_t which = data[2] % (kFramework + kPathCheck + 1);
  Verdict made;
  made.text = kTexts[data[1] % std::size(kTexts)];
  if (which < kFramework + kPathCheck) {
    const Message& text = which < kFramework ? *messages::kFrameworkCatalogue[which]
                                             : *messages::kPathCheckCatalogue[which - kFramework];
    made.comment = Comment(text, TextView(value.data(), value.size()));
    if (inFile) made.comment = made.comment.InFile(TextView(file.data(), file.size()));
  }

  // The native texts, in code page 866 with the names as given: what the
  // message must show, character by character.
  const FixedString verdictText = made.Text(language);
  NameSpans names;
  const FixedString commentText = made.comment.Text(language, &names);
  const std::string_view verdict(verdictText.data(), verdictText.length());
  const std::string_view comment(commentText.data(), commentText.length());

  Utf8Message message(rule);
  message.AppendVerdictLine(made, language);
  const std::string_view shown(message.data(), message.length());
  std::u32string codes;
  for (size_t i = 0; i < shown.size();) {
    uint32_t code = 0;
    const size_t length = Decode(shown, i, &code);
    Expect(length > 0, "the message is well-formed UTF-8");
    codes.push_back(code);
    i += length;
  }
  Expect(!codes.empty() && codes.back() == U'\n', "the message ends its one line");
  codes.pop_back();
  Expect(std::none_of(codes.begin(), codes.end(),
                      [rule](char32_t code) { return Refused(code, rule); }),
         "no character the system refuses is in the message");

  std::u32string wanted;
  ExpectCodes(verdict, false, rule, &wanted);
  if (!comment.empty()) {
    wanted.push_back(U' ');
    size_t done = 0;
    for (size_t i = 0; i < names.count; ++i) {
      ExpectCodes(comment.substr(done, names.spans[i].start - done), false, rule, &wanted);
      ExpectCodes(comment.substr(names.spans[i].start, names.spans[i].length), true, rule,
                  &wanted);
      done = names.spans[i].start + names.spans[i].length;
    }
    ExpectCodes(comment.substr(done), false, rule, &wanted);
  }
  Expect(codes == wanted, "each character shows once, as itself or as '?'");

  // For a protocol without UTF-8: the comment's own bytes but in its names,
  // where each character is its code page 866 byte or '?'.
  const FixedString spelt = NamesInCp866(TextView(comment.data(), comment.size()), names);
  std::string spelling;
  size_t done = 0;
  for (size_t i = 0; i < names.count; ++i) {
    spelling.append(comment.substr(done, names.spans[i].start - done));
    std::u32string nameCodes;
    ExpectCodes(comment.substr(names.spans[i].start, names.spans[i].length), true,
                Utf8Printable, &nameCodes);
    for (char32_t code : nameCodes) {
      const int byte = platform::Cp866ByteOf(code);
      spelling.push_back(byte < 0 ? '?' : static_cast<char>(byte));
    }
    done = names.spans[i].start + names.spans[i].length;
  }
  spelling.append(comment.substr(done));
  // Where names come in code page 866 already, the comment is all of it.
  if (platform::kNamesInCp866) spelling = std::string(comment);
  Expect(std::string_view(spelt.data(), spelt.length()) ==
             std::string_view(spelling).substr(0, FixedString::kCapacity),
         "names spelt in code page 866 keep the rest of the comment");
  return 0;
}
