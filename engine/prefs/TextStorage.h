#pragma once
// Named texts kept by the platform outside the program, such as the browser's localStorage: the
// place a JsonPrefsStore writes its document to. Any read or write may be refused (a private
// window, a full quota); a refusal comes back with the platform's reason, never as an exception.
#include <optional>
#include <string>

namespace Engine {

class TextStorage {
public:
    // What a read or a write came to: the text read (reads only), or why it was refused.
    struct Result {
        std::optional<std::string> text;
        std::optional<std::string> refusal;
        bool Refused() const { return refusal.has_value(); }
    };

    virtual ~TextStorage() = default;
    // The text under `name`; no text and no refusal when there is none.
    virtual Result Read(const std::string& name) = 0;
    virtual Result Write(const std::string& name, const std::string& text) = 0;
};

}  // namespace Engine
