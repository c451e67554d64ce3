# Zarn_C_C.c-gdb.py: gdb support for programs of the Zarn runtime.
#
# Every program links the runtime's C half, whose object names this file in
# its .debug_gdb_scripts section, so gdb loads it with the program (see
# "Debugging" in the language guide for gdb's auto-load safe-path). It
# gives values of the runtime's types readable forms in gdb's print, bt and
# info locals, and adds the command zarn-backtrace:
#
#   String        its text in double quotes (either form, gap closed)
#   Array         its elements
#   Hash_Table    its pairs, in the order they were added
#   record        its fields
#   variant       its tag and the member the tag selects
#
# Elements, keys and values are words whose Zarn type the C types do not
# carry: a word that points at a string shows as one, any other as a number
# (a hash table knows its key and value types from its show routines).

import re

import gdb
import gdb.printing

STRING_BUFFERED_MARKER = 255
# Texts longer than this are shown cut, with "..." after the quote.
TEXT_LIMIT = 200


def _byte_quote(data):
    out = []
    for byte in data:
        character = chr(byte)
        if character in '"\\':
            out.append("\\" + character)
        elif character == "\n":
            out.append("\\n")
        elif character == "\t":
            out.append("\\t")
        elif 32 <= byte < 127:
            out.append(character)
        else:
            out.append("\\%03o" % byte)
    return '"' + "".join(out) + '"'


def _memory(address, size):
    if size == 0:
        return b""
    return bytes(gdb.selected_inferior().read_memory(address, size))


def _unsigned(value):
    return int(value) & 0xFFFFFFFF


def string_bytes(string):
    """The text of a String (a pointer to union String__Union) as bytes;
    None when it does not look like one."""
    address = int(string.cast(gdb.lookup_type("unsigned long")))
    if address == 0:
        return None
    first = _memory(address, 1)[0]
    if first != STRING_BUFFERED_MARKER:
        return _memory(address + 1, first)
    header = string.dereference()["header"]
    buffer = int(header["buffer"].cast(gdb.lookup_type("unsigned long")))
    limit = _unsigned(header["limit"])
    front = _unsigned(header["front_size"])
    total = _unsigned(header["total_size"])
    if not front <= total <= limit or limit > 1 << 30:
        return None
    back = total - front
    return _memory(buffer, front) + _memory(buffer + limit - back, back)


def string_text(string):
    data = string_bytes(string)
    if data is None:
        return None
    if len(data) > TEXT_LIMIT:
        return _byte_quote(data[:TEXT_LIMIT]) + "..."
    return _byte_quote(data)


def _string_type():
    return gdb.lookup_type("String")


def word_show(word, type_name=None):
    """A generic word of an element, key or value: as `type_name` when it
    is known, else as a string when it points at one, else as a number."""
    number = int(word.cast(gdb.lookup_type("unsigned long")))
    if type_name not in (None, "String"):
        if type_name in ("Integer", "Short", "Long_Integer"):
            return str(word.cast(gdb.lookup_type("long")))
        if type_name in ("Unsigned", "Logical", "Byte", "Character", "Long_Unsigned"):
            return str(number & 0xFFFFFFFF if type_name != "Long_Unsigned" else number)
        return "0x%x" % number
    try:
        text = string_text(word.cast(_string_type()))
        if text is not None and (type_name == "String" or _looks_like_text(word)):
            return text
    except (gdb.error, gdb.MemoryError, RuntimeError, ValueError):
        pass
    return str(number)


def _looks_like_text(word):
    data = string_bytes(word.cast(_string_type()))
    return data is not None and all(byte >= 32 or byte in (9, 10, 13) for byte in data)


def _array_words(array):
    size = _unsigned(array["size"])
    data = array["data"]
    return [data[index] for index in range(min(size, TEXT_LIMIT))], size


class String_Printer:
    def __init__(self, value):
        self.value = value

    def to_string(self):
        text = string_text(self.value)
        return text if text is not None else "<String %s>" % self.value.format_string(raw=True)


class Array_Printer:
    def __init__(self, value):
        self.value = value

    def to_string(self):
        return "Array of %d" % _unsigned(self.value["size"])

    def children(self):
        words, _ = _array_words(self.value)
        for index, word in enumerate(words):
            yield "[%d]" % index, word_show(word)

    def display_hint(self):
        return "array"


def _routine_type(pointer):
    """The type of a routine pointer's T__r name: T, or None."""
    if int(pointer.cast(gdb.lookup_type("unsigned long"))) == 0:
        return None
    block = gdb.block_for_pc(int(pointer.cast(gdb.lookup_type("unsigned long"))))
    function = block.function if block is not None else None
    name = function.name if function is not None else ""
    return name.split("__", 1)[0] if "__" in name else None


class Hash_Table_Printer:
    def __init__(self, value):
        self.value = value

    def to_string(self):
        return "Hash_Table of %d" % _unsigned(self.value["size"])

    def children(self):
        key_type = _routine_type(self.value["key_show"])
        value_type = _routine_type(self.value["value_show"])
        pairs = []
        rows, _ = _array_words(self.value["rows"])
        pair_type = gdb.lookup_type("Hash_Table_Pair")
        row_type = gdb.lookup_type("Hash_Table_Row")
        for row in rows:
            row_pairs, _ = _array_words(row.cast(row_type)["pairs"])
            for pair in row_pairs:
                pair = pair.cast(pair_type)
                pairs.append((_unsigned(pair["order"]), pair["key"], pair["value"]))
        pairs.sort(key=lambda pair: pair[0])
        for index, (_, key, value) in enumerate(pairs):
            yield "key%d" % index, word_show(key, key_type)
            yield "value%d" % index, word_show(value, value_type)

    def display_hint(self):
        return "map"


class Record_Printer:
    """A record or variant: a pointer to struct T__Struct."""

    def __init__(self, value):
        self.value = value

    def to_string(self):
        if int(self.value.cast(gdb.lookup_type("unsigned long"))) == 0:
            return "0x0"
        return None

    def children(self):
        if int(self.value.cast(gdb.lookup_type("unsigned long"))) == 0:
            return
        record = self.value.dereference()
        fields = record.type.strip_typedefs().fields()
        tags = [field.name[: -len("__union")] for field in fields if (field.name or "").endswith("__union")]
        for field in fields:
            if field.name in tags:
                continue
            if field.name is not None and field.name.endswith("__union"):
                tag = field.name[: -len("__union")]
                member = str(record[tag]).rsplit("___", 1)[-1]
                union = record[field.name]
                yield tag, member
                if member in [union_field.name for union_field in union.type.strip_typedefs().fields()]:
                    yield member, union[member]
            else:
                yield field.name, record[field.name]


def _typedef_name(value):
    value_type = value.type
    while value_type.code == gdb.TYPE_CODE_TYPEDEF:
        name = value_type.name
        if name in ("String", "Array", "Hash_Table"):
            return name
        value_type = value_type.target()
    return None


def _record_struct_name(value):
    value_type = value.type.strip_typedefs()
    if value_type.code != gdb.TYPE_CODE_PTR:
        return None
    target = value_type.target().strip_typedefs()
    if target.code == gdb.TYPE_CODE_STRUCT and target.tag is not None and target.tag.endswith("__Struct"):
        return target.tag[: -len("__Struct")]
    return None


def zarn_lookup(value):
    name = _typedef_name(value)
    if name == "String":
        return String_Printer(value)
    if name == "Array":
        return Array_Printer(value)
    if name == "Hash_Table":
        return Hash_Table_Printer(value)
    value_type = value.type.strip_typedefs()
    if value_type.code == gdb.TYPE_CODE_PTR:
        target = value_type.target().strip_typedefs()
        if target.code == gdb.TYPE_CODE_UNION and target.tag == "String__Union":
            return String_Printer(value)
        if target.tag == "Array__Struct":
            return Array_Printer(value)
        if target.tag == "Hash_Table__Struct":
            return Hash_Table_Printer(value)
    if _record_struct_name(value) is not None:
        return Record_Printer(value)
    return None


# ---- the Zarn backtrace --------------------------------------------------

_TYPED_NAME = re.compile(r"^([A-Za-z][A-Za-z0-9_]*?)__([A-Za-z][A-Za-z0-9_]*)$")


def typed_name(c_name):
    """r@T for the C name T__r of a routine; None for other C names."""
    match = _TYPED_NAME.match(c_name or "")
    return "%s@%s" % (match.group(2), match.group(1)) if match else None


def zarn_place(frame):
    """Where a frame of a Zarn routine is, as "FILE:LINE" for code built
    with -g, or as the module's file alone for a module's C file (compiled
    by its bare name in the build directory); None for other C."""
    sal = frame.find_sal()
    if sal.symtab is None:
        return None
    name = sal.symtab.filename
    file = name.rsplit("/", 1)[-1]
    if file.endswith(".zrc") or file.endswith(".zrg"):
        return "%s:%d" % (file, sal.line)
    if "/" not in name and name.endswith(".c"):
        return name[: -len(".c")] + ".zrc"
    return None


class Zarn_Backtrace(gdb.Command):
    """Print the Zarn routines of the stack, innermost first: typed names
    with their .zrc (or .zrg) files and lines (without -g, the module's
    file alone). Frames of C (the runtime's C half, the program's entry)
    are left out."""

    def __init__(self):
        super().__init__("zarn-backtrace", gdb.COMMAND_STACK)

    def invoke(self, argument, from_tty):
        frame = gdb.newest_frame()
        number = 0
        while frame is not None:
            name = typed_name(frame.name())
            place = zarn_place(frame) if name is not None else None
            if place is not None:
                gdb.write("#%d  %s at %s\n" % (number, name, place))
                number += 1
            frame = frame.older()


gdb.printing.register_pretty_printer(None, zarn_lookup, replace=True)
Zarn_Backtrace()
