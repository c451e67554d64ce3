// Times tokenizing and parsing of generated modules of 10K, 100K and 1M
// lines of realistic Zarn: type definitions, and routines with nested blocks
// and expressions. Prints MB/s and lines/s per size, and how the time grows
// from 100K to 1M lines (about 10 when it grows linearly).
//
// usage: front_end_bench [repetitions]   (the best of that many runs counts)
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/form.h"
#include "compiler/compiler.h"
#include "lexer/file.h"
#include "lexer/messages.h"
#include "syntax/parser.h"
#include "syntax/root.h"

namespace {

/// A small deterministic generator, so that every run times the same text.
struct Random {
  std::uint32_t state = 12345;
  std::uint32_t below(std::uint32_t bound) {
    state = state * 1103515245u + 12345u;
    return (state >> 8) % bound;
  }
};

/// Appends one module part of about a hundred lines: a record, an
/// enumeration and routines using them.
void part_append(std::string& text, std::uint32_t number, Random& random) {
  form_append(text,
              "# Part %d%: items and their processing.\n\n"
              "define Item%d%\n    record\n\tname String\n\tcount Unsigned\n\tweights Array[Double]\n"
              "\tnext Item%d%\n\tvisit [Logical <= Item%d%, Unsigned]\n    generate parse, traverse\n\n"
              "define State%d%\n    enumeration\n\tidle\n\trunning\n\t# finished is last\n\tfinished\n\n"
              "constant limit@Item%d% Unsigned = %d%\n\n",
              number, number, number, number, number, number, random.below(1000) + 16);
  for (int routine = 0; routine < 3; ++routine) {
    form_append(text,
                "routine step%d%@Item%d%\n"
                "    takes item Item%d%\n    takes state State%d%\n    returns Unsigned, Logical\n"
                "    local total Unsigned\n    local index Unsigned\n\n"
                "    total := 0\n    index := item.count - 1\n"
                "    while index < limit@Item%d% && item !== null@Item%d%\n"
                "\tif item.weights[index] > 0.5 * (index + 1)\n"
                "\t    total := total + item.weights.size * 3 - (index << 2) / 7\n"
                "\t    call put@(form@(\"%%d%% of %%s%%\\n\") %% f@(total) / f@(item.name))\n"
                "\telse_if state = running\n\t    switch state\n\t      case idle, finished\n"
                "\t\tbreak\n\t      default\n\t\tdo_nothing\n"
                "\telse\n\t    index := index + %d%\n\t    continue\n"
                "\titem := item.next\n"
                "    assert total >= 0\n    if total = 0\n\treturn 0, 0\n    return total, 1\n\n",
                routine, number, number, number, number, number, random.below(9) + 1);
  }
}

/// A module of at least `lines` lines.
std::string module_make(std::uint32_t lines) {
  std::string text;
  Random random;
  std::uint32_t made = 0;
  for (std::uint32_t number = 0; made < lines; ++number) {
    std::size_t before = text.size();
    part_append(text, number, random);
    for (std::size_t at = before; at < text.size(); ++at) {
      made += text[at] == '\n';
    }
  }
  return text;
}

/// Seconds taken to tokenize and to parse a text.
struct Times {
  double tokenize = 0;
  double parse = 0;
  double total() const { return tokenize + parse; }
};

/// Tokenizes and parses `text`; fails on any message.
Times front_end_time(const std::string& text) {
  Messages* messages = Messages::create();
  Compiler* compiler = Compiler::create(messages);
  Parser* parser = Parser::create(messages);
  File* file = File::create("bench.zrc", text);
  auto start = std::chrono::steady_clock::now();
  compiler->tokenizer->tokenize(file);
  auto tokenized = std::chrono::steady_clock::now();
  Root* root = parser->parse(file->tokens);
  auto end = std::chrono::steady_clock::now();
  if (root == nullptr || messages->size_get() != 0) {
    messages->dump(stderr);
    std::exit(1);
  }
  return {std::chrono::duration<double>(tokenized - start).count(),
          std::chrono::duration<double>(end - tokenized).count()};
}

}  // namespace

int main(int argc, char** argv) {
  int repetitions = argc > 1 ? std::atoi(argv[1]) : 3;
  const std::uint32_t sizes[] = {10000, 100000, 1000000};
  double totals[3] = {};
  for (int size = 0; size < 3; ++size) {
    std::string text = module_make(sizes[size]);
    std::uint32_t lines = 0;
    for (char byte : text) {
      lines += byte == '\n';
    }
    Times best;
    for (int run = 0; run < repetitions; ++run) {
      Times times = front_end_time(text);
      best = run == 0 || times.total() < best.total() ? times : best;
    }
    totals[size] = best.total();
    double megabytes = text.size() / 1e6;
    std::printf("%8u lines %5.1f MB: %7.4f s (tokenize %7.4f, parse %7.4f)  %5.1f MB/s  %9.0f lines/s\n", lines,
                megabytes, best.total(), best.tokenize, best.parse, megabytes / best.total(), lines / best.total());
  }
  std::printf("time 1M / time 100K: %.1f\n", totals[2] / totals[1]);
  return 0;
}
