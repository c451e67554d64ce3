/*
 * Classifies a C type as clang reports it into a Mapped: how a value passes, its Zarn type and the
 * C spelling glue code can use. result_map starts from parameter_map, which sends pointers and
 * arrays to pointer_map, structs to record_take and what remains to scalar_map. A struct met on
 * the way is registered in the shared C_Library, and its fields go through result_map in turn, so
 * mapping one type can add several records. Identifiers must be added before the first mapping,
 * because a Zarn name is settled when its struct is first met.
 */
#include "cimport/clang_types.h"

#include <algorithm>
#include <cctype>

#include "base/form.h"
#include "cimport/clang_session.h"

namespace {

/// A C number type and its Zarn type: the member of the runtime's word
/// union that carries it in an Array ("" when none can).
struct Scalar {
  CXTypeKind kind;
  std::string_view zarn;
  std::string_view member;
};

// `long` and `unsigned long` are rows of their own, chosen by width.
constexpr Scalar scalars[] = {
    {CXType_Bool, "Logical", "xlogical"},
    {CXType_Char_S, "Character", "xcharacter"},
    {CXType_Char_U, "Character", "xcharacter"},
    {CXType_SChar, "Short", "xshort"},
    {CXType_UChar, "Byte", "xbyte"},
    {CXType_Short, "Short", "xshort"},
    {CXType_UShort, "Integer", "xinteger"},
    {CXType_Int, "Integer", "xinteger"},
    {CXType_UInt, "Unsigned", "xunsigned"},
    {CXType_LongLong, "Long_Integer", "xlong_integer"},
    {CXType_ULongLong, "Long_Unsigned", "xlong_unsigned"},
    {CXType_Float, "Float", "xfloat"},
    {CXType_Double, "Double", "xdouble"},
    {CXType_LongDouble, "Quad", ""},
};
constexpr Scalar long_scalars[] = {{CXType_Long, "Long_Integer", "xlong_integer"},
                                   {CXType_ULong, "Long_Unsigned", "xlong_unsigned"}};
// scalar_map chooses between this table and long_scalars with one conditional expression bound to
// a reference, so both must keep the same number of rows.
constexpr Scalar int_scalars[] = {{CXType_Long, "Integer", "xinteger"}, {CXType_ULong, "Unsigned", "xunsigned"}};

/// The Zarn types of the runtime: a structure may not take one of their names.
constexpr std::string_view runtime_types[] = {
    "Zarn_C",         "Logical",      "Character",     "Byte",         "Short",      "Integer",
    "Unsigned",       "Long_Integer", "Long_Unsigned", "Float",        "Double",     "Quad",
    "String",         "Array",        "In_Stream",     "Out_Stream",   "System",     "System_Jump_Buffer",
    "Unix_String",    "Format",       "Format_Frame",  "Format_Field", "Hash_Table", "Hash_Table_Row",
    "Hash_Table_Pair"};

bool is_function(CXTypeKind kind) { return kind == CXType_FunctionProto || kind == CXType_FunctionNoProto; }

std::string spelling(CXType type) { return text_take(clang_getTypeSpelling(type)); }

/// `type` with typedefs and elaborations taken off until it is a pointer
/// (or is no typedef any more): its pointee then keeps the names it is
/// written with.
CXType pointer_unwrap(CXType type) {
  // Each pass takes off one layer. Going straight to the canonical type would also replace the
  // names inside the pointee, and record_names needs a typedef name such as `FILE` when the tag is
  // private.
  for (;;) {
    if (type.kind == CXType_Elaborated) {
      type = clang_Type_getNamedType(type);
    } else if (type.kind == CXType_Typedef) {
      type = clang_getTypedefDeclUnderlyingType(clang_getTypeDeclaration(type));
    } else {
      return type;
    }
  }
}

/// The C type of a local that holds an element: the pointee as written,
/// without its own `const`.
std::string element_spelling(CXType pointee) {
  std::string text = spelling(pointee);
  if (!clang_isConstQualifiedType(pointee)) return text;
  // With a pointer the outer `const` is printed last: `const char *const` becomes `const char *`,
  // and the leading `const`, which belongs to the characters, stays.
  if (text.ends_with("const") && text.find('*') != std::string::npos) {
    text.resize(text.size() - 5);
    while (text.ends_with(' ')) text.pop_back();
    return text;
  }
  // Without a pointer the qualifier is printed first: `const int` becomes `int`.
  if (text.starts_with("const ")) return text.substr(6);
  return text;
}

std::string upper_first(std::string name) {
  // An empty name passes unchanged, since name[0] of an empty std::string is the null character.
  if (name[0] >= 'a' && name[0] <= 'z') name[0] = static_cast<char>(name[0] - 'a' + 'A');
  return name;
}

bool is_public_name(std::string_view name) {
  return !name.empty() && name[0] != '_' &&
         std::ranges::all_of(name, [](char c) { return c == '_' || std::isalnum(static_cast<unsigned char>(c)); });
}

/// The C and Zarn names of a structure: by its tag, else by the first
/// public typedef name it is written with.
bool record_names(CXType type, CXCursor declaration, std::string& c_type, std::string& zarn) {
  std::string tag = text_take(clang_getCursorSpelling(declaration));
  // A usable tag wins over typedef names, so the struct gets the same names however it is written.
  if (is_public_name(tag) && !clang_Cursor_isAnonymous(declaration)) {
    c_type = "struct " + tag;
    zarn = upper_first(tag);
    return true;
  }
  // Goes from the outermost typedef inwards and skips private names. `typedef struct { int x; }
  // point;` gives the C type `point` and the Zarn type `Point`, with no `struct` before the C name
  // because there is no tag.
  for (;;) {
    if (type.kind == CXType_Elaborated) {
      type = clang_Type_getNamedType(type);
    } else if (type.kind == CXType_Typedef) {
      std::string name = text_take(clang_getTypedefName(type));
      if (is_public_name(name)) {
        c_type = name;
        zarn = upper_first(name);
        return true;
      }
      type = clang_getTypedefDeclUnderlyingType(clang_getTypeDeclaration(type));
    } else {
      // record_take stores nothing after this failure, so the same struct can still be registered
      // later when it is met through a public typedef.
      return false;
    }
  }
}

}  // namespace

// Signed and unsigned char count too, so a `const unsigned char *` becomes a String and not an
// Array of Byte.
bool is_character(CXTypeKind kind) {
  return kind == CXType_Char_S || kind == CXType_Char_U || kind == CXType_SChar || kind == CXType_UChar;
}

bool Type_Mapper::scalar_map(CXType type, Mapped& mapped, std::string& why) {
  CXType canonical = clang_getCanonicalType(type);
  CXTypeKind kind = canonical.kind;
  if (kind == CXType_Enum) {
    // C's enumeration constants are ints, whatever type holds the
    // enumeration, unless they need more.
    CXType integer = clang_getCanonicalType(clang_getEnumDeclIntegerType(clang_getTypeDeclaration(canonical)));
    // An enumeration held in a 4-byte `unsigned int` thus maps to Integer, while one held in 8
    // bytes keeps the kind of its holder and its signedness.
    kind = clang_Type_getSizeOf(integer) > 4 ? integer.kind : CXType_Int;
  }
  const Scalar* found = nullptr;
  for (const Scalar& scalar : scalars) {
    if (scalar.kind == kind) found = &scalar;
  }
  // For an enumeration the size is that of its holder, so a kind of `long` taken from it above
  // still meets the table of the right width.
  const auto& longs = clang_Type_getSizeOf(canonical) == 8 ? long_scalars : int_scalars;
  for (const Scalar& scalar : longs) {
    if (scalar.kind == kind) found = &scalar;
  }
  if (found == nullptr) {
    why = "a " + spelling(type);
    return false;
  }
  // The member is empty for `long double`: it can pass as a scalar, but pointer_map refuses a
  // pointer to it.
  mapped = {Passing::scalar,
            std::string(found->zarn),
            std::string(found->zarn),
            spelling(type),
            Passing::none,
            std::string(found->member),
            false};
  return true;
}

// Decides by the canonical pointee but passes on the pointee as written, so that typedef names
// survive. On refusal `mapped` may be partly filled and must not be used.
bool Type_Mapper::pointer_map(CXType type, Mapped& mapped, std::string& why) {
  CXType pointer = pointer_unwrap(type);
  // A parameter written as an array is a pointer to its first element.
  CXType pointee = pointer.kind == CXType_Pointer ? clang_getPointeeType(pointer) : clang_getArrayElementType(pointer);
  CXType target = clang_getCanonicalType(pointee);
  // A parameter written `int v[4]` is spelled `int *` here.
  mapped.c_spelling = pointer.kind == CXType_Pointer ? spelling(type) : spelling(pointee) + " *";
  bool constant = clang_isConstQualifiedType(target);
  if (is_character(target.kind) || (target.kind == CXType_Void && constant)) {
    mapped.passing = constant ? Passing::text : Passing::buffer;
    mapped.zarn = mapped.c_name = "String";
    return true;
  }
  // What C does not type (a `void *` of its own, a callback) Zarn only holds and passes on.
  if (target.kind == CXType_Void || is_function(target.kind)) {
    mapped.passing = Passing::handle;
    mapped.zarn = mapped.c_name = library_.pointer;
    return true;
  }
  if (target.kind == CXType_Record) {
    // A struct without a definition is accepted, since a handle needs no size; parameter_map
    // demands a complete one for passing by value.
    std::string zarn = record_take(pointee);
    if (zarn.empty()) {
      why = "a pointer to " + spelling(pointee);
      return false;
    }
    mapped.passing = Passing::handle;
    mapped.zarn = mapped.c_name = zarn;
    return true;
  }
  // A pointer to numbers, texts or handles: an Array of them.
  Mapped element;
  if (target.kind == CXType_Pointer) {
    CXType inner = clang_getCanonicalType(clang_getPointeeType(target));
    // Allows one further level at most: `char **` goes on to become Array[String], while `int **`
    // and `char ***` are refused. This also bounds the recursion below.
    if (!is_character(inner.kind) && inner.kind != CXType_Record && inner.kind != CXType_Void) {
      why = "a pointer to " + spelling(pointee);
      return false;
    }
    if (!pointer_map(pointee, element, why)) return false;
    if (element.passing == Passing::buffer) element.passing = Passing::text;
  } else if (!scalar_map(pointee, element, why) || element.member.empty()) {
    why = "a pointer to " + spelling(pointee);
    return false;
  }
  mapped.passing = Passing::array;
  // For `const int *` this yields Array[Integer] with the member xinteger, the element spelling
  // `int` and input_only set.
  mapped.zarn = "Array[" + element.zarn + "]";
  mapped.c_name = "Array";
  mapped.element = element.passing;
  mapped.member = element.member;
  // Replaces the spelling of the whole parameter by that of one element; the refusal text in
  // result_map relies on this.
  mapped.c_spelling = element_spelling(pointee);
  mapped.input_only = clang_isConstQualifiedType(target);
  return true;
}

bool Type_Mapper::parameter_map(CXType type, Mapped& mapped, std::string& why) {
  // Tested on the spelling because the canonical type of a va_list differs between platforms and
  // may look like an ordinary array or pointer.
  if (spelling(type).find("va_list") != std::string::npos) {
    why = "a va_list";
    return false;
  }
  CXType canonical = clang_getCanonicalType(type);
  if (canonical.kind == CXType_Pointer || canonical.kind == CXType_ConstantArray ||
      canonical.kind == CXType_IncompleteArray) {
    return pointer_map(type, mapped, why);
  }
  if (canonical.kind == CXType_Record) {
    CXCursor declaration = clang_getTypeDeclaration(canonical);
    std::string zarn = clang_getCursorKind(declaration) == CXCursor_StructDecl ? record_take(type) : "";
    // A name that record_take returns belongs to an entry of library_.records, so the search finds
    // it; the test for an empty name must come first.
    bool complete = !zarn.empty() && std::ranges::find(library_.records, zarn, &C_Record::zarn)->complete;
    if (!complete) {
      why = clang_getCursorKind(declaration) == CXCursor_UnionDecl ? "a union" : "a " + spelling(type);
      return false;
    }
    mapped = {Passing::structure, zarn, zarn, spelling(type), Passing::none, "", false};
    return true;
  }
  return scalar_map(type, mapped, why);
}

bool Type_Mapper::result_map(CXType type, Mapped& mapped, std::string& why) {
  CXType canonical = clang_getCanonicalType(type);
  if (canonical.kind == CXType_Void) {
    mapped = {};
    return true;
  }
  if (!parameter_map(type, mapped, why)) return false;
  // A text C hands over is copied.
  if (mapped.passing == Passing::buffer) mapped.passing = Passing::text;
  // A `const void *` is a text as a parameter, but as a result nothing marks where its bytes end,
  // so it becomes a handle.
  if (mapped.passing == Passing::text && clang_getCanonicalType(clang_getPointeeType(canonical)).kind == CXType_Void) {
    mapped.passing = Passing::handle;
    mapped.zarn = mapped.c_name = library_.pointer;
  }
  // A returned pointer does not tell how many elements follow it.
  if (mapped.passing == Passing::array) {
    why = "a pointer to " + mapped.c_spelling;
    return false;
  }
  return true;
}

std::string Type_Mapper::record_take(CXType type) {
  CXType canonical = clang_getCanonicalType(type);
  CXCursor declaration = clang_getTypeDeclaration(canonical);
  if (clang_getCursorKind(declaration) != CXCursor_StructDecl) return "";
  // Redeclarations of one struct share this identifier, so they lead to one record.
  std::string key = text_take(clang_getCursorUSR(declaration));
  auto found = records_.find(key);
  if (found != records_.end()) return library_.records[found->second].zarn;
  C_Record record;
  if (!record_names(type, declaration, record.c_type, record.zarn)) return "";
  // A typedef of the same name in C (`typedef struct Api Api;`) keeps its
  // name; the Zarn type takes another.
  while (identifiers_.contains(record.zarn)) record.zarn += "_Record";
  // Two tags can meet in one Zarn name: after `struct point`, a `struct Point` is also `Point` and
  // is skipped.
  bool taken = std::ranges::find(runtime_types, record.zarn) != std::end(runtime_types) ||
               record.zarn == library_.pointer ||
               std::ranges::find(library_.records, record.zarn, &C_Record::zarn) != library_.records.end();
  if (taken) {
    library_.skips.push_back({location_text(clang_getCursorLocation(declaration)), record.c_type,
                              form("the Zarn type %s% is taken", record.zarn)});
    // The refused struct is remembered with an empty Zarn name, so later uses return "" from the
    // lookup above and the skip is reported once. The index is the size before the push_back.
    records_.emplace(key, library_.records.size());
    record.zarn.clear();
    library_.records.push_back(record);
    return "";
  }
  CXCursor definition = clang_getCursorDefinition(declaration);
  record.complete = !clang_Cursor_isNull(definition);
  std::size_t index = library_.records.size();
  // Registered before its members are read: in `struct node { struct node *next; }` the field
  // finds this entry instead of recursing without end.
  records_.emplace(key, index);
  library_.records.push_back(std::move(record));
  if (library_.records[index].complete) members_take(definition, index);
  // Indexed afresh, because members_take may add records and move the vector's storage, and
  // `record` has been moved from.
  return library_.records[index].zarn;
}

void Type_Mapper::members_take(CXCursor definition, std::size_t record) {
  // Gathered locally and stored at the end, since mapping a field can register further structs and
  // invalidate a reference into library_.records.
  std::vector<C_Member> members;
  Session::children_visit(definition, [&](CXCursor field) {
    if (clang_getCursorKind(field) != CXCursor_FieldDecl) return;
    C_Member member{text_take(clang_getCursorSpelling(field)), {}, false, false};
    CXType type = clang_getCursorType(field);
    CXType canonical = clang_getCanonicalType(type);
    std::string why;
    if (member.name.empty()) return;
    if (canonical.kind == CXType_ConstantArray) {
      // `char name[16]` is read as a String; `char names[2][16]` has arrays as elements and is
      // skipped.
      if (is_character(clang_getCanonicalType(clang_getArrayElementType(canonical)).kind)) {
        member.type = {Passing::text, "String", "String", spelling(type), Passing::none, "", false};
        member.characters = member.read_only = true;
      } else {
        why = "an array";
      }
    } else if (result_map(type, member.type, why)) {
      // A text is read as a copy; a structure held inside is reached through its address.
      member.read_only = clang_isConstQualifiedType(type) || member.type.passing == Passing::text ||
                         member.type.passing == Passing::structure;
    }
    // An empty reason is the sign that the field was mapped. A refused field is reported and left
    // out, while the struct itself stays.
    if (!why.empty()) {
      library_.skips.push_back(
          {location_text(clang_getCursorLocation(field)), library_.records[record].c_type + "." + member.name, why});
      return;
    }
    members.push_back(std::move(member));
  });
  library_.records[record].members = std::move(members);
}

std::string parameter_name(std::string_view c_name, int index, const C_Routine& routine) {
  // For an empty name or one of underscores only the search gives npos, which substr would reject
  // with an exception; clamped to the size it gives an empty name.
  std::string name(c_name.substr(std::min(c_name.find_first_not_of('_'), c_name.size())));
  bool taken =
      std::ranges::any_of(routine.parameters, [&name](const C_Parameter& other) { return other.name == name; });
  // In `f(int _x, int x)` the first parameter is `x` and the second, at index 1, becomes `a2`.
  if (name.empty() || taken) name = form("a%d%", index + 1);
  return name;
}
