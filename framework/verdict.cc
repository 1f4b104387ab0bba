#include "framework/verdict.h"

FixedString Comment::Text(Language language) const {
  FixedString text;
  if (message == nullptr) return text;
  MessageValue shown = {"", value};
  AppendMessage(text, *message, language, &shown, 1);
  if (inFile) text.Append(" (").Append(file).Append(")");
  return text;
}

FixedString Verdict::Text(Language language) const {
  FixedString shown;
  if (text == nullptr) return shown;
  // Only a partial answer's text shows its points, code - 6, and none for
  // code 6.
  FixedString points;
  if (code != ResultPartial) points.AppendSigned(code - ResultPartial);
  MessageValue value = {"points", points};
  AppendMessage(shown, *text, language, &value, 1);
  return shown;
}
