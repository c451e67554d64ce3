// SQLite: an SQL database in a file or in memory.
// load "-lsqlite3"
#include <sqlite3.h>
