#pragma once
// A configuration's name is one name whatever the case of its letters, as the settings store
// finds its sections: "aNN" is Ann's configuration, and "general" is "General".
#include <string>

#include "platform/Strings.h"

namespace kv {

// Whether two names name the same configuration: letter case does not count.
inline bool SameConfigName(const std::string& a, const std::string& b) { return LowerCase(a) == LowerCase(b); }

// Whether a name is the configuration "General", in any letters.
inline bool IsGeneralConfig(const std::string& name) { return SameConfigName(name, "General"); }

}  // namespace kv
