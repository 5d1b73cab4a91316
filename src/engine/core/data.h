#pragma once

#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Something is wrong in a file; the message starts with the file and the place.
class ContentError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// One value of a parsed JSON file. It knows where it stands, so that reading it as the wrong kind throws a
/// `ContentError` that leads the author there.
class Data {
public:
    enum class Kind { Null, Bool, Number, Text, List, Map };

    /// Comments are allowed; a key given twice is not.
    static std::unique_ptr<const Data> Parse(std::string_view json, std::string fileName);
    /// `text` as a JSON string.
    static std::string Quote(std::string_view text);

    Kind GetKind() const { return kind; }
    bool Is(Kind other) const { return kind == other; }
    /// A number written without a fraction, in the range of an int.
    bool IsInt() const;

    bool Bool() const;
    int Int() const;
    float Float() const;
    double Double() const;
    const std::string& Text() const;
    std::span<const Data> Items() const;
    /// A map's values in file order; each knows its `Key`.
    std::span<const Data> Members() const;
    const std::string& Key() const { return key; }

    /// A map's member, or null.
    const Data* Find(std::string_view name) const;
    /// A map's member that has to be there.
    const Data& operator[](std::string_view name) const;

    /// Written out again, without comments or spaces.
    std::string Json() const;

    /// Such as "scenes/master.json: objects/Loader/Tidewrack.LevelLoader/reloadEvent".
    std::string Place() const;
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    class Builder;

    void Expect(Kind expected) const;

    Kind kind = Kind::Null;
    double number = 0;
    std::string text;  ///< Of a number, its digits.
    std::string key;   ///< At the root, the file's name.
    std::vector<Data> children;
    const Data* parent = nullptr;
};

}  // namespace engine
