// Times ZRCC on generated multi-module Zarn programs of about 10K, 100K and
// 1M lines. Each module starts with `library Zarn_C`, names the two modules
// before it, and holds parts of realistic code: records, variants and
// enumerations, routines with nested blocks, switch statements, calls into
// this and the earlier modules, `form@` formatting, and the runtime's arrays
// and hash tables. ZRCC runs with `-C true`, so only the compiler itself is
// timed; the environment variable ZRCC_STAGE_TIMES makes it report the time
// of each stage. Every program must compile without a diagnostic. The 10K
// program is then built once more with gcc, and must run and check itself.
//
// Prints, per size: lines, modules, the best run of ZRCC (elapsed and
// processor time, user and system), lines per elapsed second, the peak
// resident size, and the elapsed time of each stage; then how both times
// grow from 100K to 1M lines (about 10 when they grow linearly). On a busy
// machine the processor time is the steadier figure.
//
// A second table sets ZRCC beside the C compiler, per size: the processor
// time of `gcc -O0` compiling every C file that ZRCC wrote (as ZRCC's own
// compile commands do, `-c -g`, several at a time), ZRCC's processor time
// as a share of it, and ZRCC's peak resident size per byte of the program's
// Zarn source.
//
// usage: compiler_bench [-r repetitions] [-s lines] [-z ZRCC] [-k] [-n]
//   -r  runs per size, the best counts (default 3)
//   -s  the largest size to run (default 1000000)
//   -z  the compiler (default: the one built beside this benchmark)
//   -k  keep the generated programs (their directory is printed)
//   -n  leave out the C compiler's table
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bench/bench_support.h"

namespace {

/// A small deterministic generator, so that every run compiles the same text.
struct Random {
  std::uint32_t state = 12345;
  std::uint32_t below(std::uint32_t bound) {
    state = state * 1103515245u + 12345u;
    return (state >> 8) % bound;
  }
};

/// `text` with every "$name" of `names` replaced by its value; longer names
/// are listed first where one is a prefix of another.
std::string expand(std::string_view text, const std::vector<std::pair<std::string, std::string>>& names) {
  std::string out;
  out.reserve(text.size() + text.size() / 4);
  for (std::size_t at = 0; at < text.size();) {
    bool replaced = false;
    if (text[at] == '$') {
      for (const auto& [name, value] : names) {
        if (text.compare(at + 1, name.size(), name) == 0) {
          out += value;
          at += 1 + name.size();
          replaced = true;
          break;
        }
      }
    }
    if (!replaced) out += text[at++];
  }
  return out;
}

/// One part of a module: its types and the routines over them. $S makes
/// the names unique, $P is the part before it (in this module or the one
/// before), $M names the module, $1 to $4 are small numbers.
constexpr std::string_view part_text = R"(
# Part $S: colours, items and shapes, and the routines that use them.

define Color$S
    enumeration
        red
        green
        blue
        # the last colour
        yellow

define Item$S
    record
        name String
        count Unsigned
        weights Array[Unsigned]
        color Color$S
        next Item$S

define Shape$S
    variant kind Shape$S_Kind
        circle Unsigned
        label String
        item Item$S

constant limit@Item$S Unsigned = $1

# A new item with `count` weights.
routine create@Item$S
    takes name String
    takes count Unsigned
    returns Item$S

    item :@= new@Item$S()
    item.name := name
    item.count := count
    item.weights := new@Array[Unsigned]()
    index :@= 0
    while index < count
        call append@(item.weights, index * $2 + 1)
        index := index + 1
    item.color := red@Color$S
    return item

# The next colour of the cycle.
routine next@Color$S
    takes color Color$S
    returns Color$S

    result :@= red@Color$S
    switch color
      all_cases_required
      case red
        result := green@Color$S
      case green
        result := blue@Color$S
      case blue, yellow
        result := red@Color$S
    return result

# The weight of an item, by the remainders of its weights.
routine weight@Item$S
    takes item Item$S
    returns Unsigned

    total :@= 0
    index :@= 0
    while index < item.weights.size
        weight :@= item.weights[index]
        if weight % 3 = 0
            total := total + weight
        else_if weight % 3 = 1
            switch weight % 4
              case 0, 1
                total := total + 1
              case 2
                break
              default
                total := total + 2
        else
            total := total + weight / 2
        index := index + 1
    return total

routine area@Shape$S
    takes shape Shape$S
    returns Unsigned

    result :@= 0
    switch shape.kind
      case circle
        result := shape.circle * shape.circle * 3
      case label
        result := shape.label.size
      case item
        result := weight@(shape.item)
    return result

routine show@Item$S
    takes item Item$S
    takes buffer String
    returns_nothing

    call string_append@(buffer, item.name)

# A chain of `count` items through their `next` fields, walked twice: the
# inner walk stops at the first item whose colour has come round again.
routine chain@Item$S
    takes count Unsigned
    returns Unsigned
    local steps Unsigned

    first :@= null@Item$S
    index :@= 0
    while index < count
        item :@= create@Item$S("link", index % 5)
        item.next := first
        item.color := next@(first.color)
        first := item
        index := index + 1
    steps := 0
    item :@= first
    while item !== null@Item$S
        other :@= item.next
        while other !== null@Item$S
            steps := steps + 1
            if other.color = item.color
                break
            if steps > count * $3
                break 2
            other := other.next
        item := item.next
    return steps

# Every item in a table by name; each must be found again.
routine table_check@Item$S
    takes items Array[Item$S]
    returns Unsigned

    table :@= create@Hash_Table[String, Item$S](null@Item$S, hash@String, equal@String, buffer_append@String, show@Item$S)
    index :@= 0
    while index < items.size
        item :@= items[index]
        call insert@(table, item.name, item)
        index := index + 1
    found :@= 0
    index := 0
    while index < items.size
        if lookup@(table, items[index].name) == items[index]
            found := found + 1
        else
            call p@(form@("%v% is missing\n\") / f@(items[index].name))
        index := index + 1
    assert found = items.size
    return found

# A line about an item, built piece by piece.
routine summary@Item$S
    takes item Item$S
    takes buffer String
    returns Unsigned

    call trim@(buffer, 0)
    call string_append@(buffer, form@("%v%: %d% weights, %s%") % f@(item.name) % f@(item.weights.size) / f@(string_convert@(item.color)))
    counts :@= new@Array[Integer]()
    index :@= 0
    while index < item.weights.size && index < limit@Item$S
        call append@(counts, Integer@(item.weights[index]) - $4i)
        index := index + 1
    index := 0
    while index < counts.size
        count :@= counts[index]
        if count < 0i
            call string_append@(buffer, form@(" %d%") / f@(-count))
        else_if count = 0i
            call string_append@(buffer, " zero")
        else
            call string_append@(buffer, form@(" +%5r%") / f@(count))
        index := index + 1
    return buffer.size

# Everything of this part over `count` items; a checksum.
routine run@Item$S
    takes count Unsigned
    returns Unsigned

    items :@= new@Array[Item$S]()
    buffer :@= new@String()
    total :@= 0
    index :@= 0
    while index < count
        name :@= new@String()
        call string_append@(name, form@("item %d% of %s%") % f@(index) / f@("$M"))
        item :@= create@Item$S(read_only_copy@(name), index + 2)
        item.color := next@(next@(item.color))
        call append@(items, item)
        total := total + weight@(item) + summary@(item, buffer)
        shape :@= new@Shape$S()
        shape.circle := index
        total := total + area@(shape)
        shape.label := item.name
        total := total + area@(shape)
        shape.item := item
        total := total + area@(shape)
        index := index + 1
    total := total + table_check@Item$S(items) + chain@Item$S(count)
    total := total + weight@(create@Item$P("before", count))
    return total
)";

/// A module's first lines; $M is its name, $L the `library` lines of the modules it uses.
constexpr std::string_view module_head_text = R"(library Zarn_C
$L
# Module $M of the compiler benchmark: parts that use each other and the
# modules before this one.
)";

/// The entry of a module: its parts, and the first part of each module it uses.
constexpr std::string_view module_run_text = R"(
routine run@$M
    takes count Unsigned
    returns Unsigned

    total :@= 0
$R    call p@(form@("%s%: %d%\n\") % f@("$M") / f@(total))
    return total
)";

/// The program's main module; $L names every module, $R runs each.
constexpr std::string_view main_text = R"(library Zarn_C
$L
routine main@Zarn_C
    takes arguments Array[String]
    returns Integer

    total :@= 0
$R    call p@(form@("total %d%\n\") / f@(total))
    return 0i
)";

std::size_t lines_count(std::string_view text) {
  std::size_t lines = 0;
  for (char character : text) lines += character == '\n';
  return lines;
}

std::string module_name(std::size_t number) { return "Module" + std::to_string(number); }

/// A generated program: module name and text, the main module last.
struct Program {
  std::vector<std::pair<std::string, std::string>> modules;
  std::size_t lines = 0;
};

/// A module of about `lines` lines that uses the two modules before it.
std::string module_make(std::size_t number, std::size_t lines, Random& random) {
  std::string name = module_name(number);
  std::string libraries, runs;
  for (std::size_t back = 1; back <= 2 && back <= number; ++back) {
    std::string used = module_name(number - back);
    libraries += "library " + used + "\n";
    runs += "    total := total + run@Item" + std::to_string(number - back) + "_0(2)\n";
  }
  std::string text = expand(module_head_text, {{"M", name}, {"L", libraries}});
  // The first module's first part uses itself.
  std::string before = number == 0 ? "0_0" : std::to_string(number - 1) + "_0";
  for (std::size_t part = 0; lines_count(text) + 20 < lines; ++part) {
    std::string suffix = std::to_string(number) + "_" + std::to_string(part);
    text += expand(part_text, {{"S", suffix},
                               {"P", before},
                               {"M", name},
                               {"1", std::to_string(random.below(20) + 4)},
                               {"2", std::to_string(random.below(7) + 2)},
                               {"3", std::to_string(random.below(5) + 2)},
                               {"4", std::to_string(random.below(9) + 1)}});
    runs += "    total := total + run@Item" + suffix + "(" + std::to_string(random.below(6) + 3) + ")\n";
    before = suffix;
  }
  return text + expand(module_run_text, {{"M", name}, {"R", runs}});
}

/// A program of about `lines` lines in modules of about `module_lines`.
Program program_make(std::size_t lines, std::size_t module_lines) {
  Program program;
  Random random;
  std::size_t count = (lines + module_lines - 1) / module_lines;
  std::string libraries, runs;
  for (std::size_t number = 0; number < count; ++number) {
    program.modules.emplace_back(module_name(number), module_make(number, module_lines, random));
    libraries += "library " + module_name(number) + "\n";
    runs += "    total := total + run@" + module_name(number) + "(" + std::to_string(random.below(4) + 1) + ")\n";
  }
  program.modules.emplace_back("main", expand(main_text, {{"L", libraries}, {"R", runs}}));
  for (const auto& [name, text] : program.modules) program.lines += lines_count(text);
  return program;
}

/// The stages ZRCC reports, in order, with the names printed for them.
const std::vector<std::pair<std::string, std::string>> stage_names = {{"registration", "read+parse"},
                                                                      {"definition check", "defines"},
                                                                      {"5a", "5a"},
                                                                      {"5b", "5b zrg"},
                                                                      {"7", "7 names"},
                                                                      {"8", "8 .h"},
                                                                      {"9", "9 .c"},
                                                                      {"C compilation", "cc"},
                                                                      {"link", "link"}};

/// One timed compilation without a C compiler: stage times from ZRCC's
/// report; every other line of standard error must be a command line.
struct Measure {
  Run run;
  std::map<std::string, double> stages;
};

Measure zrcc_measure(const std::filesystem::path& directory, const std::string& zrcc) {
  Measure measure;
  measure.run = command_run(directory, {zrcc, "-C", "true", "main"}, {"ZRCC_STAGE_TIMES=1"}, "zrcc.out", "zrcc.err");
  std::istringstream lines(file_read(directory / "zrcc.err"));
  bool clean = measure.run.status == 0;
  for (std::string line; std::getline(lines, line);) {
    double seconds = 0;
    char stage[64];
    if (std::sscanf(line.c_str(), "stage %63[^:]: %lf s", stage, &seconds) == 2) {
      measure.stages[stage] = seconds;
    } else if (line.rfind("true ", 0) != 0 && line.rfind("link command: ", 0) != 0) {
      clean = false;
    }
  }
  if (!clean) {
    std::fprintf(stderr, "ZRCC did not compile %s cleanly (status %d):\n%s", directory.c_str(), measure.run.status,
                 file_read(directory / "zrcc.err").c_str());
    std::exit(1);
  }
  return measure;
}

/// The processor time, user and system, of `gcc -O0` compiling each C file
/// in `directory` as ZRCC's compile commands do, `jobs` at a time. Every
/// compile must succeed.
double gcc_cpu(const std::filesystem::path& directory, const std::string& zrcc, int jobs) {
  std::string includes = "-I" + std::filesystem::path(zrcc).parent_path().string();
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(directory)) {
    if (entry.path().extension() == ".c") files.push_back(entry.path().filename());
  }
  double cpu = 0;
  std::size_t next = 0;
  int running = 0;
  while (next < files.size() || running > 0) {
    if (next < files.size() && running < jobs) {
      pid_t child = fork();
      if (child == 0) {
        if (chdir(directory.c_str()) != 0) _exit(126);
        execlp("gcc", "gcc", "-c", "-g", "-O0", includes.c_str(), "-I.", "-o", "/dev/null", files[next].c_str(),
               static_cast<char*>(nullptr));
        _exit(127);
      }
      ++next;
      ++running;
      continue;
    }
    int status = 0;
    rusage usage{};
    if (wait4(-1, &status, 0, &usage) < 0) break;
    --running;
    cpu += usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6 + usage.ru_stime.tv_sec + usage.ru_stime.tv_usec / 1e6;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      std::fprintf(stderr, "gcc -O0 failed on a C file in %s\n", directory.c_str());
      std::exit(1);
    }
  }
  return cpu;
}

/// Builds the program in `directory` with gcc and runs it; it checks itself
/// with assertions and ends with its total. The build time.
double build_and_run(const std::filesystem::path& directory, const std::string& zrcc) {
  Run build = command_run(directory, {zrcc, "main"}, {}, "build.out", "build.err");
  Run program = command_run(directory, {"./main"}, {}, "main.out", "main.err");
  std::string output = file_read(directory / "main.out");
  if (build.status != 0 || program.status != 0 || output.find("\ntotal ") == std::string::npos) {
    std::fprintf(stderr, "the program in %s did not build and run (build %d, run %d):\n%s%s%s", directory.c_str(),
                 build.status, program.status, file_read(directory / "build.err").c_str(), output.c_str(),
                 file_read(directory / "main.err").c_str());
    std::exit(1);
  }
  return build.wall;
}

}  // namespace

int main(int argc, char** argv) {
  int repetitions = 3;
  std::string zrcc = ZRCC_BIN_DIR "/ZRCC";
  bool keep = false, against_gcc = true;
  std::size_t largest = 1000000;
  for (int index = 1; index < argc; ++index) {
    std::string_view argument = argv[index];
    if (argument == "-r" && index + 1 < argc) {
      repetitions = std::atoi(argv[++index]);
    } else if (argument == "-s" && index + 1 < argc) {
      largest = std::strtoul(argv[++index], nullptr, 10);
    } else if (argument == "-z" && index + 1 < argc) {
      zrcc = std::filesystem::absolute(argv[++index]);
    } else if (argument == "-k") {
      keep = true;
    } else if (argument == "-n") {
      against_gcc = false;
    } else {
      std::fprintf(stderr, "usage: compiler_bench [-r repetitions] [-s lines] [-z ZRCC] [-k] [-n]\n");
      return 2;
    }
  }
  const char* temporary = std::getenv("TMPDIR");
  std::string work =
      std::string(temporary != nullptr && *temporary != '\0' ? temporary : "/tmp") + "/zrcc_compiler_bench.XXXXXX";
  if (mkdtemp(work.data()) == nullptr) {
    std::perror("mkdtemp");
    return 1;
  }

  const std::size_t sizes[] = {10000, 100000, 1000000};
  const std::size_t module_lines = 2000;
  Run bests[3];
  std::size_t source_bytes[3] = {}, lines[3] = {}, modules[3] = {};
  long peaks_kb[3] = {};
  std::printf("%8s %7s %8s %8s %9s %8s", "lines", "modules", "ZRCC s", "cpu s", "lines/s", "peak MB");
  for (const auto& [stage, name] : stage_names) std::printf(" %10s", name.c_str());
  std::printf("\n");
  int size = 0;
  for (; size < 3 && sizes[size] <= largest; ++size) {
    std::filesystem::path directory = std::filesystem::path(work) / std::to_string(sizes[size]);
    std::filesystem::create_directory(directory);
    Program program = program_make(sizes[size], module_lines);
    for (const auto& [name, text] : program.modules) file_write(directory / (name + ".zrc"), text);
    Measure best;
    long peak_kb = 0;
    for (int run = 0; run < repetitions; ++run) {
      Measure measure = zrcc_measure(directory, zrcc);
      peak_kb = std::max(peak_kb, measure.run.peak_kb);
      if (run == 0 || measure.run.wall < best.run.wall) best = measure;
    }
    bests[size] = best.run;
    peaks_kb[size] = peak_kb;
    lines[size] = program.lines;
    modules[size] = program.modules.size();
    for (const auto& [name, text] : program.modules) source_bytes[size] += text.size();
    std::printf("%8zu %7zu %8.3f %8.3f %9.0f %8.1f", program.lines, program.modules.size(), best.run.wall, best.run.cpu,
                program.lines / best.run.wall, peak_kb / 1024.0);
    for (const auto& [stage, name] : stage_names) std::printf(" %10.4f", best.stages[stage]);
    std::printf("\n");
    std::fflush(stdout);
    if (size == 0) {
      double build = build_and_run(directory, zrcc);
      std::printf("%8zu lines built with gcc in %.3f s; the program ran and checked itself\n", program.lines, build);
    }
  }
  if (against_gcc) {
    std::printf("\n%8s %7s %9s %10s %13s %9s %11s\n", "lines", "modules", "source MB", "ZRCC cpu s", "gcc -O0 cpu s",
                "ZRCC/gcc", "peak B/byte");
    for (int measured = 0; measured < size; ++measured) {
      double gcc = gcc_cpu(std::filesystem::path(work) / std::to_string(sizes[measured]), zrcc, 4);
      std::printf("%8zu %7zu %9.1f %10.3f %13.3f %8.2f%% %11.1f\n", lines[measured], modules[measured],
                  source_bytes[measured] / 1e6, bests[measured].cpu, gcc, 100 * bests[measured].cpu / gcc,
                  peaks_kb[measured] * 1024.0 / static_cast<double>(source_bytes[measured]));
      std::fflush(stdout);
    }
  }
  if (size == 3) {
    std::printf("time 1M / time 100K: %.1f elapsed, %.1f processor\n", bests[2].wall / bests[1].wall,
                bests[2].cpu / bests[1].cpu);
  }
  if (keep) {
    std::printf("programs kept in %s\n", work.c_str());
  } else {
    std::filesystem::remove_all(work);
  }
  return 0;
}
