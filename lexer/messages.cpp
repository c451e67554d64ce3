/*
 * Collects diagnostics at tokens and writes them out sorted by file name, line and logging order.
 * Logging numbers each message by the current length of the list and, while tracing is on, echoes
 * it to standard error at once. A dump computes the sort keys, formats the messages in order and
 * empties the list, so numbering starts again at 0 and orders only messages logged between two
 * dumps.
 */
#include "lexer/messages.h"

#include <algorithm>

#include "base/arena.h"
#include "base/form.h"
#include "lexer/token.h"

namespace {

/// What diagnostics are sorted by, found once per message.
struct Sort_Key {
  // A view into the file's own name, so a key must not outlive that file.
  std::string_view name;
  std::uint32_t line;
  const Message* message;
};

Sort_Key sort_key(const Message* message) {
  return {Token::source_name_get(message->location), Token::line_number_get(message->location), message};
}

int key_compare(const Sort_Key& key1, const Sort_Key& key2) {
  if (key1.name != key2.name) {
    return key1.name < key2.name ? -1 : 1;
  }
  if (key1.line != key2.line) {
    return key1.line < key2.line ? -1 : 1;
  }
  // Numbers differ within one list, so two of its messages on the same line keep the order in
  // which they were logged.
  if (key1.message->sequence != key2.message->sequence) {
    return key1.message->sequence < key2.message->sequence ? -1 : 1;
  }
  return 0;
}

}  // namespace

Message* Message::create(Token* location, std::string_view text, std::uint32_t sequence) {
  Arena_Lasting_Scope lasting;
  auto* message = arena_new<Message>();
  message->location = location;
  message->text = text;
  message->sequence = sequence;
  return message;
}

int Message::compare(const Message* message1, const Message* message2) {
  return key_compare(sort_key(message1), sort_key(message2));
}

void Message::buffer_append(const Message* message, std::string& buffer) {
  // Old contents are dropped here, whereas the dump into a string appends.
  buffer.clear();
  form_append(buffer, "file:%v% line:%d% %s%\n", Token::source_name_get(message->location),
              Token::line_number_get(message->location), message->text);
}

Messages* Messages::create() { return arena_new<Messages>(); }

void Messages::log(Token* location, std::string_view text) {
  // The size is read before the push, so the first message gets sequence 0.
  Message* message = Message::create(location, text, size_get());
  errors.push_back(message);
  // The switch is read through the pointer at every call, so turning it on or off takes effect
  // with the next message.
  if (tracing != nullptr && *tracing) {
    std::string echo;
    Message::buffer_append(message, echo);
    std::fputs(echo.c_str(), stderr);
  }
}

// The message is sorted under location1; location2 appears only in its text.
void Messages::log2(Token* location1, Token* location2, std::string_view text) {
  log(location1,
      form("file:%v% line:%d%: %s%", Token::source_name_get(location2), Token::line_number_get(location2), text));
}

bool Messages::dump(std::string& out) {
  // Line numbers cost a search each: find them once, not per comparison.
  std::vector<Sort_Key> keys;
  keys.reserve(errors.size());
  for (const Message* message : errors) {
    keys.push_back(sort_key(message));
  }
  std::stable_sort(keys.begin(), keys.end(),
                   [](const Sort_Key& key1, const Sort_Key& key2) { return key_compare(key1, key2) < 0; });
  for (const Sort_Key& key : keys) {
    form_append(out, "%s%:%d%: %s%\n", key.name, key.line, key.message->text);
  }
  // Has to be taken before the list is emptied, or the result would always be false.
  bool any = !errors.empty();
  errors.clear();
  return any;
}

bool Messages::dump(std::FILE* out_stream) {
  std::string out;
  bool any = dump(out);
  std::fwrite(out.data(), 1, out.size(), out_stream);
  std::fflush(out_stream);
  return any;
}
