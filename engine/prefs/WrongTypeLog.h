#pragma once
// How a preference store tells of a stored value of the wrong type: a text where an integer is
// read, an integer beyond int, a number with a fraction, anything else another program put
// there. Such a value reads as absent, and one log line names the store, the key and what the
// key holds, once until the key is written again. Every store logs the same words.
#include <set>
#include <string>

namespace Engine {

class WrongTypeLog {
public:
    static constexpr const char* INTEGER = "an integer in range";
    static constexpr const char* TEXT = "a text";

    explicit WrongTypeLog(std::string store) : _store(std::move(store)) {}

    // `held` says what the key holds ("the text '12'", "the integer 3000000000"); `wanted` is
    // INTEGER or TEXT.
    void Report(const std::string& key, const std::string& held, const char* wanted);
    void Forget(const std::string& key) { _reported.erase(key); }
    void ForgetAll() { _reported.clear(); }

private:
    std::string _store;
    std::set<std::string> _reported;
};

}  // namespace Engine
