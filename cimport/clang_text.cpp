/*
 * Turns a filled C_Library into three texts that must agree: the Zarn interface, the C header with
 * the types, and the C glue that defines what the interface calls external. Functions ending in
 * zrc_emit write the first, those ending in c_emit the last. A routine r of interface N is N__r in
 * the glue, and a member m of record R has R__m_get and, unless read-only, R__m_set. These names
 * are built separately on both sides, so a change to one needs the same change to the other. How a
 * value crosses between the languages is chosen by the Passing of its Mapped type.
 */
#include "cimport/clang_text.h"

#include <algorithm>
#include "base/escape.h"
#include "declarations/declaration.h"

#include "base/form.h"

namespace {

/// The parameter of the accessors that names the structure: its type in lower case.
std::string record_variable(const C_Record& record) {
  // The setter's second parameter is called value, so a record named Value would give two
  // parameters one name; it becomes value_.
  std::string variable = form("%l%", record.zarn);
  return variable == "value" ? "value_" : variable;
}

void routine_head_emit(std::string& text, const std::string& name, const std::string& scope) {
  form_append(text, "routine %s%@%s%\n", name, scope);
}

void result_emit(std::string& text, const Mapped& result, const std::string& external) {
  if (result.passing == Passing::none) {
    text += "    returns_nothing\n";
  } else {
    form_append(text, "    returns %s%\n", result.zarn);
  }
  // The external name has to be that of the function the glue defines, or the link fails. The
  // blank line closes the routine.
  form_append(text, "    external %s%\n\n", external);
}

/// An external type and its null object.
void type_zrc_emit(std::string& text, const std::string& type) {
  // The null object is the variable that record_c_emit, or full_c_text for the pointer type,
  // defines as the type's name followed by __null.
  form_append(text, "define %s%\n    external\n\nexternal null@%s% %s%\n\n", type, type, type);
}

void record_zrc_emit(std::string& text, const C_Record& record) {
  type_zrc_emit(text, record.zarn);
  // An incomplete structure has no size in C, so nothing can allocate it; it gets only its type
  // and null object.
  if (!record.complete) return;
  routine_head_emit(text, "new", record.zarn);
  form_append(text, "    takes_nothing\n    returns %s%\n    external %s%__new\n\n", record.zarn, record.zarn);
}

void accessors_zrc_emit(std::string& text, const C_Record& record) {
  std::string variable = record_variable(record);
  for (const C_Member& member : record.members) {
    routine_head_emit(text, member.name + "_get", record.zarn);
    form_append(text, "    takes %s% %s%\n", variable, record.zarn);
    result_emit(text, member.type, form("%s%__%s%_get", record.zarn, member.name));
    // record_c_emit leaves out the setter on the same test, which keeps both texts in step.
    if (member.read_only) continue;
    routine_head_emit(text, member.name + "_set", record.zarn);
    form_append(text, "    takes %s% %s%\n    takes value %s%\n", variable, record.zarn, member.type.zarn);
    result_emit(text, Mapped{}, form("%s%__%s%_set", record.zarn, member.name));
  }
}

std::string c_string_literal(const std::string& value) {
  std::string text = "\"";
  // Without the cast, a byte such as 0xE9 would be negative where char is signed.
  for (char character : value) c_character_append(text, static_cast<unsigned char>(character));
  return text + "\"";
}

/// The argument that passes a parameter's value to C.
std::string argument_c_text(const std::string& interface, const C_Parameter& parameter, std::size_t index) {
  const Mapped& type = parameter.type;
  // Glue parameters are named a1, a2 and so on, so a C parameter name can not clash with the
  // glue's own names. The index here counts from one.
  switch (type.passing) {
    case Passing::text:
    case Passing::buffer: return form("(%s%)%s%___text(a%d%)", type.c_spelling, interface, index);
    case Passing::handle: return form("(%s%)a%d%", type.c_spelling, index);
    // The glue holds a structure by pointer, while the C function takes it by value.
    case Passing::structure: return form("*a%d%", index);
    // The local C array that array_in_emit declared and filled; it decays to a pointer in the
    // call.
    case Passing::array: return form("a%d%_c", index);
    default: return form("a%d%", index);
  }
}

/// What C hands back, as the glue routine returns it.
std::string result_c_text(const std::string& interface, const Mapped& result, const std::string& call) {
  // Structures are not handled here: routine_c_emit copies them into a new record. The call text
  // is put in once, so the C function runs once.
  switch (result.passing) {
    case Passing::text: return form("%s%___string((const char *)%s%)", interface, call);
    case Passing::handle: return form("(%s%)%s%", result.c_name, call);
    default: return call;
  }
}

/// An element of array `a<index>` at zrcc_i, as C takes it.
std::string element_in_text(const std::string& interface, const Mapped& type, std::size_t index) {
  // An Array holds pointer-sized elements, so a scalar is read back through the CAST union, by the
  // member that matches its C type.
  std::string element = form("Array__fetch1(a%d%, zrcc_i)", index);
  switch (type.element) {
    case Passing::scalar: return form("%s%___word(%s%).%s%", interface, element, type.member);
    case Passing::text: return form("(%s%)%s%___text((String)%s%)", type.c_spelling, interface, element);
    default: return form("(%s%)%s%", type.c_spelling, element);
  }
}

/// The copy of a Zarn array into a C array before the call: an empty array
/// passes one element of zeros, for C to fill.
void array_in_emit(std::string& text, const std::string& interface, const C_Parameter& parameter, std::size_t index) {
  const Mapped& type = parameter.type;
  form_append(text, "    Unsigned a%d%_size = Array__size_get(a%d%);\n", index, index);
  // The extra element keeps the array from having length zero. An Array of 3 gives four elements:
  // 0 to 2 are copied and 3 is zeroed; an empty one gives the single zeroed element. The size is
  // known only at run time, and C11 allows no initializer for such an array, hence the memset.
  form_append(text, "    %s% a%d%_c[a%d%_size + 1];\n", type.c_spelling, index, index);
  form_append(text, "    __builtin_memset(&a%d%_c[a%d%_size], 0, sizeof a%d%_c[0]);\n", index, index, index);
  form_append(text, "    for (zrcc_i = 0; zrcc_i < a%d%_size; zrcc_i++) a%d%_c[zrcc_i] = %s%;\n", index, index,
              element_in_text(interface, type, index));
}

/// The copy back: every element C may have changed replaces the Zarn
/// one, and the element an empty array passed is appended.
void array_out_emit(std::string& text, const std::string& interface, const C_Parameter& parameter, std::size_t index) {
  const Mapped& type = parameter.type;
  // Nothing is copied back for input, so an empty Array also stays empty.
  if (type.input_only) return;
  // An Array of 3 takes three turns and its spare zero element is ignored; an empty one takes a
  // single turn to fetch what C wrote into that spare.
  form_append(text, "    for (zrcc_i = 0; zrcc_i < (a%d%_size ? a%d%_size : 1); zrcc_i++) {\n", index, index);
  switch (type.element) {
    case Passing::scalar:
      // The word starts as zero because a member narrower than the word, set on the next line,
      // leaves the other bytes as they were.
      form_append(text, "        CAST zrcc_word = %s%___word(0);\n\n", interface);
      form_append(text, "        zrcc_word.%s% = a%d%_c[zrcc_i];\n", type.member, index);
      break;
    case Passing::text:
      form_append(text, "        CAST zrcc_word = %s%___word(%s%___string(a%d%_c[zrcc_i]));\n\n", interface, interface,
                  index);
      break;
    default: form_append(text, "        CAST zrcc_word = %s%___word((void *)a%d%_c[zrcc_i]);\n\n", interface, index);
  }
  // The size is the one measured before the call, so for an empty Array index 0 fails the test and
  // goes to the append.
  form_append(text, "        if (zrcc_i < a%d%_size) Array__store1(a%d%, zrcc_i, zrcc_word.xpointer);\n", index, index);
  form_append(text, "        else Array__append(a%d%, zrcc_word.xpointer);\n    }\n", index);
}

std::string c_result_type(const Mapped& result) { return result.passing == Passing::none ? "void" : result.c_name; }

// Writes one glue function in a fixed order: array copies in, the call, the conversion of its
// result, array copies out, the return. The result waits in zrcc_result because the copies out
// come between the call and the return.
void routine_c_emit(std::string& text, const std::string& interface, const C_Routine& routine,
                    const std::vector<C_Record>& records) {
  std::string parameters;
  std::string arguments;
  bool arrays = false;
  // Counts from one to match the names a1, a2; the vector is read at index - 1.
  for (std::size_t index = 1; index <= routine.parameters.size(); index += 1) {
    const C_Parameter& parameter = routine.parameters[index - 1];
    form_append(parameters, "%s%%s% a%d%", index == 1 ? "" : ", ", parameter.type.c_name, index);
    form_append(arguments, "%s%%s%", index == 1 ? "" : ", ", argument_c_text(interface, parameter, index));
    arrays = arrays || parameter.type.passing == Passing::array;
  }
  const Mapped& result = routine.result;
  // A section of its own: the link drops the glue routines that the
  // program does not call, and with them their calls of functions that a
  // build of the library may lack (the headers declare what some builds
  // leave out).
  form_append(text, "__attribute__((__section__(\".text.zrcc.%s%__%s%\")))\n", interface, routine.name);
  // In C before C23 empty parentheses declare no prototype, so a routine without parameters says
  // void.
  form_append(text, "%s% %s%__%s%(%s%)\n{\n", c_result_type(result), interface, routine.name,
              parameters.empty() ? "void" : parameters);
  // One loop counter serves the copies in and out of all array parameters, and is declared only if
  // there is one.
  if (arrays) text += "    Unsigned zrcc_i;\n";
  for (std::size_t index = 1; index <= routine.parameters.size(); index += 1) {
    if (routine.parameters[index - 1].type.passing == Passing::array) {
      array_in_emit(text, interface, routine.parameters[index - 1], index);
    }
  }
  // The name stands bare before its arguments, so a function-like macro of that name expands here.
  std::string call = form("%s%(%s%)", routine.name, arguments);
  if (result.passing == Passing::none) {
    form_append(text, "    %s%;\n", call);
  } else if (result.passing == Passing::structure) {
    // The search result is used unchecked: the record of a structure result must be in the list,
    // and complete, since its __new is called below.
    const C_Record& record = *std::ranges::find(records, result.zarn, &C_Record::zarn);
    form_append(text, "    %s% zrcc_result = %s%__new();\n", result.c_name, result.zarn);
    form_append(text, "    %s% zrcc_value = %s%;\n\n", record.c_type, call);
    // The call returns the structure by value in a local variable, so its bytes are copied to the
    // allocated record, which outlives the glue function.
    text += "    __builtin_memcpy(zrcc_result, &zrcc_value, sizeof zrcc_value);\n";
  } else {
    form_append(text, "    %s% zrcc_result = %s%;\n", result.c_name, result_c_text(interface, result, call));
  }
  for (std::size_t index = 1; index <= routine.parameters.size(); index += 1) {
    if (routine.parameters[index - 1].type.passing == Passing::array) {
      array_out_emit(text, interface, routine.parameters[index - 1], index);
    }
  }
  if (result.passing != Passing::none) text += "    return zrcc_result;\n";
  text += "}\n\n";
}

void record_c_emit(std::string& text, const std::string& interface, const C_Record& record) {
  const std::string& type = record.zarn;
  // Having static storage, this pointer starts as NULL, and for an incomplete record the empty
  // Initialize leaves it so.
  form_append(text, "%s% %s%__null;\n\n", type, type);
  if (record.complete) {
    // calloc gives a new record all zero bytes. The function comes before Initialize, which calls
    // it.
    form_append(text, "%s% %s%__new(void)\n{\n    return (%s%)calloc(1, sizeof(%s%));\n}\n\n", type, type, type,
                record.c_type);
  }
  form_append(text, "void %s%__Initialize(void)\n{\n", type);
  // The null object of a complete record is a real zeroed structure, so a getter can read its
  // members without following a NULL pointer.
  if (record.complete) form_append(text, "    %s%__null = %s%__new();\n", type, type);
  text += "}\n\n";
  // The glue's own names: a name of the record's could be a C type's.
  for (const C_Member& member : record.members) {
    std::string field = form("zrcc_record->%s%", member.name);
    std::string value;
    switch (member.type.passing) {
      case Passing::text:
        // A character array need not end in a zero byte, so its size bounds the copy: char tag[4]
        // holding abcd gives four characters. sizeof works because the field is an array there; a
        // pointer field is read as a zero-terminated text instead.
        value = member.characters ? form("%s%___characters((const char *)%s%, sizeof %s%)", interface, field, field)
                                  : form("%s%___string((const char *)%s%)", interface, field);
        break;
      // Gives the address inside the record, not a copy: changes made through it show in the
      // record, and it is valid only as long as the record is.
      case Passing::structure: value = form("(%s%)&%s%", member.type.c_name, field); break;
      case Passing::handle: value = form("(%s%)%s%", member.type.c_name, field); break;
      default: value = field;
    }
    form_append(text, "%s% %s%__%s%_get(%s% zrcc_record)\n{\n    return %s%;\n}\n\n", member.type.c_name, type,
                member.name, type, value);
    if (member.read_only) continue;
    // Only handles are converted on the way in; a member whose Zarn form differs from its C form
    // in another way has to come marked read-only.
    std::string assigned = member.type.passing == Passing::handle ? form("(%s%)zrcc_value", member.type.c_spelling)
                                                                  : std::string("zrcc_value");
    form_append(text, "void %s%__%s%_set(%s% zrcc_record, %s% zrcc_value)\n{\n    %s% = %s%;\n}\n\n", type, member.name,
                type, member.type.c_name, field, assigned);
  }
}

/// The conversions every glue routine shares.
constexpr std::string_view helpers =
    "/* A String as the C text of its bytes; the null string is NULL. */\n"
    "static inline __attribute__((__unused__)) char *%s%___text(String string)\n"
    "{\n"
    "    return string == String__null ? (char *)0 : String__Unix(string);\n"
    "}\n\n"
    "/* A copy of a C text; NULL is the null string. */\n"
    "static inline __attribute__((__unused__)) String %s%___string(const char *text)\n"
    "{\n"
    "    String string;\n\n"
    "    if (text == 0) return String__null;\n"
    "    string = String__new();\n"
    "    String__unix_append(string, (char *)text);\n"
    "    return string;\n"
    "}\n\n"
    "/* A copy of the characters of a C array, up to its first zero byte. */\n"
    "static inline __attribute__((__unused__)) String %s%___characters(const char *text, unsigned long size)\n"
    "{\n"
    "    String string = String__new();\n"
    "    unsigned long index;\n\n"
    "    for (index = 0; index < size && text[index] != 0; index++) {\n"
    "        String__character_append(string, (unsigned char)text[index]);\n"
    "    }\n"
    "    return string;\n"
    "}\n\n"
    "/* An element of an Array seen as any scalar. */\n"
    "static inline __attribute__((__unused__)) CAST %s%___word(void *pointer)\n"
    "{\n"
    "    CAST word;\n\n"
    "    word.xlong_unsigned = 0;\n"
    "    word.xpointer = pointer;\n"
    "    return word;\n"
    "}\n\n"
    "extern void *calloc(__SIZE_TYPE__, __SIZE_TYPE__);\n\n";

}  // namespace

// full_zrc_text starts with this line, so both have the same wording from one place.
std::string full_interface_mark(const std::string& name) {
  return form("# The Zarn interface of the C headers of %s%.x.h, extracted by ZRCC.\n", name);
}

std::string full_zrc_text(const std::string& name, const C_Library& library) {
  std::string text = full_interface_mark(name);
  text += "# ZRCC extracts it again when one of these files changes:\n";
  // When library_read filled the library, the first file is the .x.h under the name the caller
  // gave, followed by the others clang read.
  for (const std::string& file : library.files) form_append(text, "#     %s%\n", file);
  form_append(text, "\nlibrary Zarn_C\n\ninclude \"%s%_C.h\"\nrequire %s%_C\n", name, name);
  // Works with the section that routine_c_emit gives each glue routine: the linker can then drop
  // those the program does not call.
  text += "load \"-Wl,--gc-sections\"\n";
  for (const std::string& load : library.loads) form_append(text, "load %v%\n", load);
  text += "\n";
  type_zrc_emit(text, library.pointer);
  routine_head_emit(text, "bytes", library.pointer);
  form_append(text, "    takes text String\n    returns %s%\n    external %s%__bytes\n\n", library.pointer,
              library.pointer);
  // The types come before the routines that may name them; the accessors follow after the
  // routines.
  for (const C_Record& record : library.records) record_zrc_emit(text, record);
  for (const C_Routine& routine : library.routines) {
    routine_head_emit(text, routine.name, name);
    // A routine without parameters must say so, as the glue says void.
    if (routine.parameters.empty()) text += "    takes_nothing\n";
    for (const C_Parameter& parameter : routine.parameters) {
      form_append(text, "    takes %s% %s%\n", parameter.name, parameter.type.zarn);
    }
    result_emit(text, routine.result, form("%s%__%s%", name, routine.name));
  }
  for (const C_Record& record : library.records) accessors_zrc_emit(text, record);
  std::string lower = form("%l%", name);
  for (const C_Constant& constant : library.constants) {
    // The name is lower case behind the library's name: BAR of type T in library Foo becomes
    // foo_bar@T, which the glue defines as T__foo_bar. The value is only a remark after the #
    // sign.
    form_append(text, "external %s%_%l%@%s% %s%\t# =%s%\n", lower, constant.name, constant.zarn, constant.zarn,
                constant.zarn == "String" ? form("%v%", constant.value) : constant.value);
  }
  return text;
}

std::string full_h_text(const std::string& name, const C_Library& library) {
  // The guard is derived from the file name, so headers of different libraries do not shut each
  // other out.
  std::string guard = include_guard(name + "_C.h");
  std::string text = form("/* The C glue of the Zarn interface %s%, extracted by ZRCC from %s%.x.h. */\n", name, name);
  form_append(text, "#ifndef %s%_INCLUDED\n#define %s%_INCLUDED 1\n", guard, guard);
  // The library's own header comes first because the typedefs below name its C types.
  form_append(text, "#include \"%s%.x.h\"\n#include \"Zarn_C_C.h\"\n\n", name);
  form_append(text, "typedef void *%s%;\n", library.pointer);
  for (const C_Record& record : library.records) {
    // The Zarn type is a pointer to the C structure, which is why the glue dereferences a
    // structure argument and takes the address of a structure member.
    form_append(text, "typedef %s% *%s%;\n", record.c_type, record.zarn);
  }
  form_append(text, "\n#endif /* %s%_INCLUDED */\n", guard);
  return text;
}

std::string full_c_text(const std::string& name, const C_Library& library) {
  std::string text = form("/* The C glue of the Zarn interface %s%, extracted by ZRCC from %s%.x.h. */\n", name, name);
  form_append(text, "#include \"%s%_C.h\"\n\n", name);
  // The four names fill the four helper prefixes in order: text, string, characters and word. A
  // helper added with its own prefix needs one more argument here. They come first because the
  // functions below call them.
  form_append(text, helpers, name, name, name, name);
  const std::string& pointer = library.pointer;
  // The pointer type's null object is plain NULL, so its Initialize has nothing to do.
  form_append(text, "%s% %s%__null;\n\nvoid %s%__Initialize(void)\n{\n}\n\n", pointer, pointer, pointer);
  // Hands out the bytes of the String itself rather than a copy; the null String gives NULL.
  form_append(text, "%s% %s%__bytes(String a1)\n{\n    return %s%___text(a1);\n}\n\n", pointer, pointer, name);
  for (const C_Record& record : library.records) record_c_emit(text, name, record);
  for (const C_Routine& routine : library.routines) routine_c_emit(text, name, routine, library.records);
  std::string lower = form("%l%", name);
  for (const C_Constant& constant : library.constants) {
    // The C name is used, not the value that was read, so the C compiler works the constant out
    // again when the glue is built. It initializes a file-scope variable and so must be a constant
    // expression.
    std::string value =
        constant.zarn == library.pointer ? form("(%s%)%s%", constant.zarn, constant.name) : constant.name;
    if (constant.zarn == "String") {
      auto size = static_cast<unsigned>(constant.value.size());
      // The length goes before the text as one byte, written as three octal digits: size 10 gives
      // 0, 1 and 2, that is \012. One byte holds at most 255, or \377. C joins the two adjacent
      // literals into one.
      std::string length = {'\\', static_cast<char>('0' + (size >> 6)), static_cast<char>('0' + ((size >> 3) & 7)),
                            static_cast<char>('0' + (size & 7))};
      value = form("(String)\"%s%\" %s%", length, c_string_literal(constant.value));
    }
    // Spelled as full_zrc_text declares it: type, two underscores, then library and constant in
    // lower case.
    form_append(text, "%s% %s%__%s%_%l% = %s%;\n", constant.zarn, constant.zarn, lower, constant.name, value);
  }
  return text;
}
