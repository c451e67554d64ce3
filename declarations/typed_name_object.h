#pragma once
// The entries of the compiler's typed-name table: the declaration behind each
// routine, global, external and constant, under its `name@Type`.
#include <string>

struct Constant_Declaration;
struct External_Declaration;
struct External_Named_Declaration;
struct Global_Declaration;
struct Routine_Declaration;
struct Token;
struct Typed_Name_Object;

/// A new entry for one declaration; the kind follows the declaration.
Typed_Name_Object* Typed_Name_Object_create(Constant_Declaration* constant);
Typed_Name_Object* Typed_Name_Object_create(External_Declaration* external);
Typed_Name_Object* Typed_Name_Object_create(External_Named_Declaration* external_named);
Typed_Name_Object* Typed_Name_Object_create(Global_Declaration* global);
Typed_Name_Object* Typed_Name_Object_create(Routine_Declaration* routine);

/// Whether a second declaration says the same as the first, so that it may
/// stand beside it silently (the same external seen through two interfaces,
/// an external routine declared beside its definition).
bool Typed_Name_Object_equal(Typed_Name_Object* object1, Typed_Name_Object* object2);
/// The end of the first line of the entry's declaration.
Token* Typed_Name_Object_location_get(Typed_Name_Object* object);
/// Appends the entry's kind name, or "null@Typed_Name_Object" for none.
void Typed_Name_Object_show(Typed_Name_Object* object, std::string& buffer);
