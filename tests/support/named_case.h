// The rows of a test table that gtest names by their name: in the test list,
// in ctest's test names and in failure messages.
#ifndef QB_TESTS_SUPPORT_NAMED_CASE_H
#define QB_TESTS_SUPPORT_NAMED_CASE_H

#include <ostream>

// A row derives from it, so it starts with its name: {"name", fields...}.
struct NamedCase {
	const char* name;
};

// gtest finds it through the row's base class (a PrintTo taking the base
// would lose to gtest's own for the row's exact type; a stream operator is
// asked first).
inline std::ostream& operator<<(std::ostream& os, const NamedCase& row)
{
	return os << row.name;
}

#endif
