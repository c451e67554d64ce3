/*
 * Logs messages against tokens picked by index from small tokenized files and compares the dumped
 * text, in which file name, line and message are joined by colons. Dumping also empties the log,
 * so one test can dump, log again and see just the newer messages. The tracing tests capture
 * standard error, because a traced message is echoed there as well as being kept for the dump.
 */
#include "lexer/messages.h"

#include <gtest/gtest.h>

#include "front_end_support.h"

namespace {

/// Token `index` of a tokenized file.
Token* token_at(File* file, std::size_t index) { return file->tokens.at(index); }

TEST(Messages, DumpSortsByFileThenLineThenLoggingOrder) {
  Compiler& compiler = compiler_new();
  std::string text;
  for (int line = 1; line <= 9; line++) {
    text += "word\n";
  }
  File* beta = file_tokenize(compiler, "beta.zrc", text);
  File* alpha = file_tokenize(compiler, "alpha.zrc", "first\n");
  // Each line is a symbol and an end of line.
  Token* line9 = token_at(beta, 16);
  Token* line3 = token_at(beta, 4);
  compiler.log(line9, "nine, first");
  compiler.log(line3, "three");
  compiler.log(line9, "nine, second");
  compiler.log(token_at(alpha, 0), "alpha");
  EXPECT_EQ(compiler.messages->size_get(), 4u);
  EXPECT_EQ(messages_dump(compiler),
            "alpha.zrc:1: alpha\n"
            "beta.zrc:3: three\n"
            "beta.zrc:9: nine, first\n"
            "beta.zrc:9: nine, second\n");
  // The dump took the messages out, so a second one returns false and leaves its text empty.
  EXPECT_EQ(compiler.messages->size_get(), 0u);
  std::string out;
  EXPECT_FALSE(compiler.messages->dump(out));
  EXPECT_EQ(out, "");
}

TEST(Messages, SequenceCountsMessagesAlreadyLogged) {
  Compiler& compiler = compiler_new();
  compiler.log(nullptr, "a");
  compiler.log(nullptr, "b");
  EXPECT_EQ(compiler.messages->errors[0]->sequence, 0u);
  EXPECT_EQ(compiler.messages->errors[1]->sequence, 1u);
  // Neither message has a place, so the sequence number is what orders them.
  EXPECT_LT(Message::compare(compiler.messages->errors[0], compiler.messages->errors[1]), 0);
  EXPECT_GT(Message::compare(compiler.messages->errors[1], compiler.messages->errors[0]), 0);
}

TEST(Messages, Log2NamesTheOtherPlace) {
  Compiler& compiler = compiler_new();
  File* file = file_tokenize(compiler, "two.zrc", "a\nb\n");
  compiler.messages->log2(token_at(file, 2), token_at(file, 0), "Type Pair defined twice");
  EXPECT_EQ(messages_dump(compiler), "two.zrc:2: file:\"two.zrc\" line:1: Type Pair defined twice\n");
}

TEST(Messages, EndOfFileTokenIsOnNoLine) {
  Compiler& compiler = compiler_new();
  File* file = file_tokenize(compiler, "end.zrc", "a\n");
  compiler.log(file->tokens.back(), "at the end");
  // The line printed is 4294967295, the largest 32-bit unsigned value, and not the line after the
  // last one.
  EXPECT_EQ(messages_dump(compiler), "end.zrc:4294967295: at the end\n");
}

TEST(Messages, TracingEchoesAtOnceAndStillPrintsLater) {
  Compiler& compiler = compiler_new();
  File* file = file_tokenize(compiler, "t.zrc", "a\n");
  compiler.tracing = true;
  testing::internal::CaptureStderr();
  compiler.log(token_at(file, 0), "now");
  compiler.tracing = false;
  compiler.log(token_at(file, 0), "quiet");
  // The traced message gives two lines, one led by the token's place and one bare. "quiet" was
  // logged with tracing off, so it shows up in the dump alone.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "file:\"t.zrc\" line:1 now\nnow\n");
  EXPECT_EQ(messages_dump(compiler), "t.zrc:1: now\nt.zrc:1: quiet\n");
}

TEST(Messages, TraceFollowsTheLineOfAToken) {
  Compiler& compiler = compiler_new();
  File* file = file_tokenize(compiler, "t.zrc", "a\nb\n");
  compiler.trace_line = 2;
  compiler.trace(token_at(file, 0));
  EXPECT_FALSE(compiler.tracing);
  compiler.trace(token_at(file, 2));
  EXPECT_TRUE(compiler.tracing);
}

TEST(Messages, TheCompilerIsTheOneAndOnly) {
  Compiler& compiler = compiler_new();
  EXPECT_EQ(Compiler::one_and_only(), &compiler);
  // The cast yields the address of the Message_Sink part of the compiler, which is what the
  // tokenizer holds.
  EXPECT_EQ(compiler.tokenizer->sink, static_cast<Message_Sink*>(&compiler));
  EXPECT_FALSE(compiler.tracing);
}

TEST(Messages, DumpToAStream) {
  Compiler& compiler = compiler_new();
  compiler.log(nullptr, "no place");
  testing::internal::CaptureStderr();
  EXPECT_TRUE(compiler.messages_dump());
  EXPECT_EQ(testing::internal::GetCapturedStderr(), ":1: no place\n");
}

}  // namespace
