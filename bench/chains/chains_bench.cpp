// Times ZRCC on chains: each kind once at its length and once at ten times
// that length, side by side in one run, so that their ratio shows how the
// compiler's work grows with a chain (10 when it grows linearly):
//   types      `simple` types, each standing for the one before it
//   constants  constants, each the one before it plus one
//   modules    modules, each naming the next by `library` and calling it
//   nested     routines whose blocks nest as deep as the length, a local in each
// ZRCC runs with `-C true`, so only the compiler itself is timed. Every chain
// must compile without a diagnostic. The last column is how much the source
// grows: the indentation of nested blocks grows with their depth, so ten
// times the nesting is more than ten times the text. With `-C true` a module
// still costs a shell started for its C compile, which the times include.
//
// usage: chains_bench [-r repetitions] [-z ZRCC] [-k] [-b]
//   -r  runs per chain, the best counts (default 3)
//   -z  the compiler (default: the one built beside this benchmark)
//   -k  keep the generated programs (their directory is printed)
//   -b  also compile the longest chains the compiler must survive (200,000
//       constants, 30,000 modules) once, printing how each ended
// usage: chains_bench -g KIND LENGTH DIRECTORY
//   writes the chain KIND of LENGTH into DIRECTORY (main.zrc and the modules
//   it names); KIND is a kind above, or `type_circle` or `constant_circle`,
//   chains whose last member leads back to the first, `constant_case`,
//   constants whose last is a case value, or `constants_backward`, constants
//   each of which names the one declared after it.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "bench/bench_support.h"

namespace {

const std::string main_routine = R"(
routine main@Zarn_C
    takes arguments Array[String]
    returns Integer

)";

using Writer = std::function<void(std::string_view name, const std::string& text)>;

/// T0 stands for Unsigned and each later type for the one before it; with
/// `circle`, T0 stands for the last one instead.
void types_write(std::size_t length, bool circle, const Writer& write) {
  std::string text = "library Zarn_C\n";
  for (std::size_t index = 0; index < length; ++index) {
    std::string before = index > 0 ? "T" + std::to_string(index - 1)
                         : circle  ? "T" + std::to_string(length - 1)
                                   : "Unsigned";
    text += "\ndefine T" + std::to_string(index) + "\n    simple " + before + "\n";
  }
  std::string last = "T" + std::to_string(length - 1);
  text += "\nglobal last@" + last + " " + last + "\n" + main_routine + "    return 0i\n";
  write("main", text);
}

/// c0 is 1 (with `circle`, the last constant plus one) and each later
/// constant the one before it plus one; the program prints the last.
void constants_write(std::size_t length, bool circle, const Writer& write) {
  std::string text = "library Zarn_C\n\n";
  for (std::size_t index = 0; index < length; ++index) {
    std::string value = index > 0 ? "c" + std::to_string(index - 1) + "@Unsigned + 1"
                        : circle  ? "c" + std::to_string(length - 1) + "@Unsigned + 1"
                                  : "1";
    text += "constant c" + std::to_string(index) + "@Unsigned Unsigned = " + value + "\n";
  }
  text += main_routine + "    call p@(form@(\"%d%\\n\\\") / f@(c" + std::to_string(length - 1) +
          "@Unsigned))\n    return 0i\n";
  write("main", text);
}

/// Each constant the one after it plus one, the last 1: every value names a
/// constant declared after it.
void constants_backward_write(std::size_t length, bool, const Writer& write) {
  std::string text = "library Zarn_C\n\n";
  for (std::size_t index = 0; index < length; ++index) {
    std::string value = index + 1 < length ? "c" + std::to_string(index + 1) + "@Unsigned + 1" : "1";
    text += "constant c" + std::to_string(index) + "@Unsigned Unsigned = " + value + "\n";
  }
  text += main_routine + "    call p@(form@(\"%d%\\n\\\") / f@(c0@Unsigned))\n    return 0i\n";
  write("main", text);
}

/// The constants of `constants_write`, the last one a case of a switch: a
/// case value is written out whole, not by its macro.
void constant_case_write(std::size_t length, bool, const Writer& write) {
  std::string text = "library Zarn_C\n\nconstant c0@Unsigned Unsigned = 1\n";
  for (std::size_t index = 1; index < length; ++index) {
    text +=
        "constant c" + std::to_string(index) + "@Unsigned Unsigned = c" + std::to_string(index - 1) + "@Unsigned + 1\n";
  }
  text += main_routine + "    switch " + std::to_string(length) + "\n      case c" + std::to_string(length - 1) +
          "@Unsigned\n        call p@(\"last\\n\\\")\n      default\n        call p@(\"other\\n\\\")\n    return 0i\n";
  write("main", text);
}

/// Module M<i> names M<i+1>, and its routine adds one to that of the next;
/// the program prints the first routine's value, the length less one.
void modules_write(std::size_t length, bool, const Writer& write) {
  for (std::size_t index = 0; index < length; ++index) {
    std::string number = std::to_string(index), next = std::to_string(index + 1);
    bool last = index + 1 == length;
    std::string text = "library Zarn_C\n" + (last ? std::string() : "library M" + next + "\n") + "\ndefine Step" +
                       number + "\n    simple Unsigned\n\nroutine value@Step" + number +
                       "\n    takes count Unsigned\n    returns Unsigned\n\n    return " +
                       (last ? std::string("count") : "value@Step" + next + "(count) + 1") + "\n";
    write("M" + number, text);
  }
  write("main", "library Zarn_C\nlibrary M0\n" + main_routine +
                    "    call p@(form@(\"%d%\\n\\\") / f@(value@Step0(0)))\n    return 0i\n");
}

/// A hundred routines, each with blocks nested `length` deep and a local
/// defined in every block.
void nested_write(std::size_t length, bool, const Writer& write) {
  std::string text = "library Zarn_C\n";
  for (std::size_t routine = 0; routine < 100; ++routine) {
    text +=
        "\nroutine deep" + std::to_string(routine) + "@Unsigned\n    takes count Unsigned\n    returns Unsigned\n\n";
    std::string indent = "    ";
    for (std::size_t level = 0; level < length; ++level) {
      std::string local = "v" + std::to_string(level);
      text += indent + local + " :@= count + " + std::to_string(level) + "\n" + indent + "if " + local + " > count\n";
      indent += "    ";
    }
    text += indent + "return count\n    return 0\n";
  }
  write("main", text + main_routine + "    return 0i\n");
}

struct Kind {
  std::string_view name;
  std::size_t length;  ///< the shorter of the two timed lengths; 0: not timed
  void (*write)(std::size_t length, bool circle, const Writer& write);
  bool circle;
};

const Kind kinds[] = {
    {"types", 2000, types_write, false},
    {"constants", 8000, constants_write, false},
    {"modules", 300, modules_write, false},
    {"nested", 20, nested_write, false},
    {"type_circle", 0, types_write, true},
    {"constant_circle", 0, constants_write, true},
    {"constant_case", 0, constant_case_write, false},
    {"constants_backward", 0, constants_backward_write, false},
};

const Kind* kind_find(std::string_view name) {
  for (const Kind& kind : kinds) {
    if (kind.name == name) return &kind;
  }
  return nullptr;
}

/// Writes the chain into `directory`; the bytes written.
std::size_t chain_write(const Kind& kind, std::size_t length, const std::filesystem::path& directory) {
  std::filesystem::create_directories(directory);
  std::size_t bytes = 0;
  kind.write(length, kind.circle, [&](std::string_view name, const std::string& text) {
    file_write(directory / (std::string(name) + ".zrc"), text);
    bytes += text.size();
  });
  return bytes;
}

/// How a run ended, for the table.
std::string ending(const Run& run) {
  if (run.status > 128) return "signal " + std::to_string(run.status - 128);
  return "status " + std::to_string(run.status);
}

/// The best of `repetitions` runs of ZRCC on the chain in `directory`; a
/// run that does not end with status 0 stops the benchmark.
Run zrcc_best(const std::filesystem::path& directory, const std::string& zrcc, int repetitions) {
  Run best;
  for (int run = 0; run < repetitions; ++run) {
    Run measure = command_run(directory, {zrcc, "-C", "true", "main"}, {}, "zrcc.out", "zrcc.err");
    if (measure.status != 0) {
      std::fprintf(stderr, "ZRCC did not compile %s (%s):\n%s", directory.c_str(), ending(measure).c_str(),
                   file_read(directory / "zrcc.err").c_str());
      std::exit(1);
    }
    if (run == 0 || measure.wall < best.wall) best = measure;
  }
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  int repetitions = 3;
  std::string zrcc = ZRCC_BIN_DIR "/ZRCC";
  bool keep = false, longest = false;
  for (int index = 1; index < argc; ++index) {
    std::string_view argument = argv[index];
    if (argument == "-g" && index + 3 < argc && kind_find(argv[index + 1]) != nullptr) {
      chain_write(*kind_find(argv[index + 1]), std::strtoul(argv[index + 2], nullptr, 10), argv[index + 3]);
      return 0;
    } else if (argument == "-r" && index + 1 < argc) {
      repetitions = std::atoi(argv[++index]);
    } else if (argument == "-z" && index + 1 < argc) {
      zrcc = std::filesystem::absolute(argv[++index]);
    } else if (argument == "-k") {
      keep = true;
    } else if (argument == "-b") {
      longest = true;
    } else {
      std::fprintf(stderr,
                   "usage: chains_bench [-r repetitions] [-z ZRCC] [-k] [-b]\n"
                   "       chains_bench -g KIND LENGTH DIRECTORY\n");
      return 2;
    }
  }
  const char* temporary = std::getenv("TMPDIR");
  std::string work =
      std::string(temporary != nullptr && *temporary != '\0' ? temporary : "/tmp") + "/zrcc_chains_bench.XXXXXX";
  if (mkdtemp(work.data()) == nullptr) {
    std::perror("mkdtemp");
    return 1;
  }
  std::printf("%-10s %8s %9s %9s %8s %9s %9s %8s %7s %7s %7s\n", "chain", "length", "ZRCC s", "cpu s", "peak MB",
              "10x s", "10x cpu s", "peak MB", "ratio", "cpu", "bytes");
  for (const Kind& kind : kinds) {
    if (kind.length == 0) continue;
    Run runs[2];
    std::size_t bytes[2];
    for (int size = 0; size < 2; ++size) {
      std::filesystem::path directory = std::filesystem::path(work) / (std::string(kind.name) + std::to_string(size));
      bytes[size] = chain_write(kind, kind.length * (size == 0 ? 1 : 10), directory);
      runs[size] = zrcc_best(directory, zrcc, repetitions);
    }
    std::printf("%-10s %8zu %9.3f %9.3f %8.1f %9.3f %9.3f %8.1f %7.1f %7.1f %7.1f\n", std::string(kind.name).c_str(),
                kind.length, runs[0].wall, runs[0].cpu, runs[0].peak_kb / 1024.0, runs[1].wall, runs[1].cpu,
                runs[1].peak_kb / 1024.0, runs[1].wall / runs[0].wall, runs[1].cpu / runs[0].cpu,
                static_cast<double>(bytes[1]) / static_cast<double>(bytes[0]));
    std::fflush(stdout);
  }
  if (longest) {
    struct Longest {
      std::string_view kind;
      std::size_t length;
    };
    for (const Longest& chain : {Longest{"constants", 200000}, Longest{"modules", 30000}}) {
      std::filesystem::path directory = std::filesystem::path(work) / (std::string(chain.kind) + "_longest");
      chain_write(*kind_find(chain.kind), chain.length, directory);
      Run run = command_run(directory, {zrcc, "-C", "true", "main"}, {}, "zrcc.out", "zrcc.err");
      std::printf("%zu %s: %s after %.1f s, peak %.1f MB\n", chain.length, std::string(chain.kind).c_str(),
                  ending(run).c_str(), run.wall, run.peak_kb / 1024.0);
      std::fflush(stdout);
    }
  }
  if (keep) {
    std::printf("programs kept in %s\n", work.c_str());
  } else {
    std::filesystem::remove_all(work);
  }
  return 0;
}
