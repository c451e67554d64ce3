// The runtime as generated C uses it: string constants in the literal form,
// scalars moved through CAST and read back through Pointer_Pointer, all
// compiled with the strict flags that ZRCC's users compile with.
#include "runtime_test.h"

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace runtime_test;

namespace {

// Writes a small C program to a temporary directory, builds it together with the runtime's C
// source using gcc and then clang, and runs each result in a child process. The program stores
// scalars of several widths in one array, reads them back, prints them and ends in a failed
// assertion. Its output, error report and ending signal are compared with fixed values. The
// runtime's directory is found from this source file's own path, three parents up.
const std::filesystem::path runtime_directory =
    std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "runtime";

// The raw string hands the backslash escapes on to the C compiler, so \003 becomes the length byte
// before the three characters of abc. BACK reads the first bytes of the stored word as the given
// type, so that type has to match the one appended at the same index.
const char* const program = R"c(#include "ZarnC_C.h"

#define BACK(type, word) (t = (Pointer_Pointer)(word), *(type *)(&t))

int main(void)
{
    Array array;
    Pointer_Pointer t;
    String abc = ((String)"\003abc");

    Zarn_C__Initialize();
    array = Array__new();
    Array__append(array, ((CAST)((Byte)200)).xpointer);
    Array__append(array, ((CAST)((Short)-5)).xpointer);
    Array__append(array, ((CAST)((Character)'z')).xpointer);
    Array__append(array, ((CAST)((Integer)-7)).xpointer);
    Array__append(array, ((CAST)((Unsigned)4000000000u)).xpointer);
    Array__append(array, ((CAST)((Logical)1)).xpointer);
    Array__append(array, ((CAST)(Long_Integer__minimum)).xpointer);
    Array__append(array, ((CAST)(Long_Unsigned__maximum)).xpointer);
    Array__append(array, ((CAST)((Float)1.5)).xpointer);
    Array__append(array, ((CAST)((Double)2.25)).xpointer);
    Array__append(array, (void *)(abc));
    printf("%u ", BACK(Byte, Array__fetch1(array, 0)));
    printf("%d ", BACK(Short, Array__fetch1(array, 1)));
    printf("%c ", BACK(Character, Array__fetch1(array, 2)));
    printf("%d ", BACK(Integer, Array__fetch1(array, 3)));
    printf("%u ", BACK(Unsigned, Array__fetch1(array, 4)));
    printf("%d\n", BACK(Logical, Array__fetch1(array, 5)));
    printf("%lld ", BACK(Long_Integer, Array__fetch1(array, 6)));
    printf("%llu ", BACK(Long_Unsigned, Array__fetch1(array, 7)));
    printf("%g ", BACK(Float, Array__fetch1(array, 8)));
    printf("%g\n", BACK(Double, Array__fetch1(array, 9)));
    printf("%s %u\n", String__Unix(((String)Array__fetch1(array, 10))), String__size_get(abc));
    if (!(String__size_get(abc) == 3)) {
        System__assert_fail((String)"\005a.zrc", 11);
    }
    System__assert_fail((String)"\005a.zrc", 12);
    return 0;
}
)c";

const char* const expected_output =
    "200 -5 z -7 4000000000 1\n"
    "-9223372036854775808 18446744073709551615 1.5 2.25\n"
    "abc 3\n";

std::string file_text(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream contents;
  contents << in.rdbuf();
  return contents.str();
}

TEST(Generated_C, CompilesStrictlyAndRuns) {
  const std::string directory = temporary_directory();
  // The temporary stream closes at the end of this statement, so the whole program is on disk
  // before a compiler reads it.
  std::ofstream(directory + "/program.c") << program;
  for (const char* compiler : {"gcc", "clang"}) {
    SCOPED_TRACE(compiler);
    if (std::system((std::string("command -v ") + compiler + " >/dev/null").c_str()) != 0) {
      ADD_FAILURE() << compiler << " is not installed";
      continue;
    }
    const std::string executable = directory + "/program_" + compiler;
    const std::string compile = std::string(compiler) +
                                " -Wall -Wextra -Werror -Werror=implicit-int -Werror=implicit-function-declaration"
                                " -Werror=incompatible-pointer-types -Werror=int-conversion -I'" +
                                runtime_directory.string() + "' '" + directory + "/program.c' '" +
                                (runtime_directory / "Zarn_C_C.c").string() + "' -o '" + executable + "' 2>'" +
                                directory + "/compile.err'";
    ASSERT_EQ(std::system(compile.c_str()), 0) << file_text(directory + "/compile.err");
    // The executed program inherits the redirected output descriptors. execl returns only when it
    // fails; status 127 then leaves the signal at 0, and the SIGABRT check reports it.
    Child_Outcome outcome = run_in_child([&] {
      execl(executable.c_str(), executable.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    });
    // Standard output is a pipe here, so the printed text has to be written out before the abort
    // ends the process.
    EXPECT_EQ(outcome.out, expected_output);
    EXPECT_EQ(outcome.err, "Assertion failure in 'a.zrc' at line 12\n");
    EXPECT_EQ(outcome.signal, SIGABRT);
  }
}

}  // namespace
