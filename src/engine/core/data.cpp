/*
 * Turns JSON text into a tree of `Data` values and reads it back with checks. The parser sends its
 * notices to `Builder`, which grows the tree from the root down. Only when the tree has stopped
 * growing does `Finish` link children to parents, and those links let `Place` spell out where a
 * value stands. The typed readers go through `Expect`, so a wrong kind ends in `Fail` with that
 * place in the message.
 */
#include "engine/core/data.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace engine {

namespace {

using Parser = nlohmann::json;

/// Everything that walks a value recurses, so no file may nest without end.
constexpr std::size_t kMaxDepth = 100;

// Indexed by the value of `Kind`, so the names must keep the order of that enumeration.
const char* Describe(Data::Kind kind) {
    constexpr const char* kNames[] = {"null", "true or false", "a number", "a text", "a list", "a map"};
    return kNames[static_cast<int>(kind)];
}

}  // namespace

/// Takes the parser's notices, which go by the parser's names.
class Data::Builder {
public:
    explicit Builder(Data& root) : root(root) {}

    bool null() { return Add(Kind::Null); }
    bool boolean(bool value) { return Add(Kind::Bool, value); }
    // The digits are kept beside the double, which holds whole numbers exactly only up to 2^53;
    // `Json` writes the digits.
    bool number_integer(std::int64_t value) { return Add(Kind::Number, value, std::to_string(value)); }
    bool number_unsigned(std::uint64_t value) { return Add(Kind::Number, value, std::to_string(value)); }
    bool number_float(double value, const std::string& digits) { return Add(Kind::Number, value, digits); }
    bool string(std::string& value) { return Add(Kind::Text, 0, std::move(value)); }
    bool binary(Parser::binary_t&) { return false; }
    bool start_object(std::size_t) { return Open(Kind::Map); }
    bool start_array(std::size_t) { return Open(Kind::List); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool key(std::string& name) {
        nextKey = std::move(name);
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const std::exception& error) {
        std::string_view problem = error.what();
        problem.remove_prefix(problem.find(']') + 2);
        // What the parser read last may be a secret setting.
        throw ContentError(Format("{}: {}", root.key, problem.substr(0, problem.find("; last read"))));
    }

    /// Once nothing moves any more: tells each value its parent, and looks for keys given twice.
    static void Finish(Data& data) {
        std::vector<std::string_view> keys;
        for (Data& child : data.children) {
            // Set before going deeper, because a failure inside the child finds its place by
            // walking up the parents.
            child.parent = &data;
            Finish(child);
            if (data.Is(Kind::Map)) keys.push_back(child.key);
        }
        // Sorting brings equal keys side by side, so comparing neighbours is enough. Only views
        // are sorted; the children keep their file order.
        std::ranges::sort(keys);
        const auto twice = std::ranges::adjacent_find(keys);
        if (twice != keys.end()) data.Fail(Format("\"{}\" is given twice", *twice));
    }

private:
    bool Add(Kind kind, double number = 0, std::string text = {}) {
        Data& data = open.empty() ? root : open.back()->children.emplace_back();
        // Taking the key leaves `nextKey` empty, so the items of a list get no key.
        if (!open.empty()) data.key = std::exchange(nextKey, {});
        data.kind = kind;
        data.number = number;
        data.text = std::move(text);
        return true;
    }

    bool Open(Kind kind) {
        // The root counts too: 100 lists and maps may be open at once, and the 101st throws.
        if (open.size() >= kMaxDepth) throw ContentError(Format("{}: nested too deeply", root.key));
        Add(kind);
        // The pointer stays good while it is on the stack: new values go only into the innermost
        // open container, so the vector that holds this one cannot grow until it is closed.
        open.push_back(open.empty() ? &root : &open.back()->children.back());
        return true;
    }

    bool Close() {
        open.pop_back();
        return true;
    }

    Data& root;
    std::vector<Data*> open;
    std::string nextKey;
};

std::unique_ptr<const Data> Data::Parse(std::string_view json, std::string fileName) {
    auto root = std::make_unique<Data>();
    root->key = std::move(fileName);
    Builder builder(*root);
    // The result needs no check: for JSON text the callbacks return true or throw.
    Parser::sax_parse(json, &builder, Parser::input_format_t::json, /*strict=*/true, /*ignore_comments=*/true);
    Builder::Finish(*root);
    return root;
}

std::string Data::Quote(std::string_view text) {
    // Bytes that are not valid UTF-8 become the replacement character; by default `dump` would
    // throw on them.
    return Parser(text).dump(-1, ' ', false, Parser::error_handler_t::replace);
}

bool Data::IsInt() const {
    using Limits = std::numeric_limits<int>;
    // Judged by the digits as well as the value: 3 passes, 3.0 and 3e2 do not, and 2147483648 is
    // out of range.
    return Is(Kind::Number) && text.find_first_of(".eE") == text.npos && number >= Limits::min() &&
           number <= Limits::max();
}

bool Data::Bool() const {
    Expect(Kind::Bool);
    return number != 0;
}

int Data::Int() const {
    Expect(Kind::Number);
    if (!IsInt()) Fail("expected a whole number of at most 32 bits");
    return static_cast<int>(number);
}

float Data::Float() const {
    // `Double` checks the kind first, so `number` may be read directly afterwards. 1e39 fits a
    // double but fails here.
    if (std::abs(Double()) > std::numeric_limits<float>::max()) Fail("the number is too large");
    return static_cast<float>(number);
}

double Data::Double() const {
    Expect(Kind::Number);
    return number;
}

const std::string& Data::Text() const {
    Expect(Kind::Text);
    return text;
}

std::span<const Data> Data::Items() const {
    Expect(Kind::List);
    return children;
}

std::span<const Data> Data::Members() const {
    Expect(Kind::Map);
    return children;
}

const Data* Data::Find(std::string_view name) const {
    // `Members` throws if this is not a map, so null only ever means that the name is absent.
    for (const Data& member : Members()) {
        if (member.key == name) return &member;
    }
    return nullptr;
}

const Data& Data::operator[](std::string_view name) const {
    const Data* member = Find(name);
    if (!member) Fail(Format("\"{}\" is missing", name));
    return *member;
}

std::string Data::Json() const {
    if (Is(Kind::Null)) return "null";
    if (Is(Kind::Bool)) return Bool() ? "true" : "false";
    if (Is(Kind::Number)) return text;
    if (Is(Kind::Text)) return Quote(text);
    std::string inner;
    for (const Data& child : children) {
        // Works as a test for the first child because even an empty text adds its two quotes.
        if (!inner.empty()) inner += ',';
        if (Is(Kind::Map)) inner += Quote(child.key) + ':';
        inner += child.Json();
    }
    return Is(Kind::Map) ? '{' + inner + '}' : '[' + inner + ']';
}

std::string Data::Place() const {
    if (!parent) return key;
    std::string step = key;
    if (parent->Is(Kind::List)) {
        const Data* name = Is(Kind::Map) ? Find("name") : nullptr;
        // An item of a list goes by its "name" if it is a map with a text there, otherwise by its
        // index from 0. The third item of "objects" in a.json is "a.json: objects/2", or "a.json:
        // objects/Loader" when it is named.
        step = name && name->Is(Kind::Text) ? name->text : std::to_string(this - parent->children.data());
    }
    return parent->Place() + (parent->parent ? "/" : ": ") + step;
}

void Data::Fail(std::string_view problem) const {
    throw ContentError(Format("{}: {}", Place(), problem));
}

void Data::Expect(Kind expected) const {
    if (kind != expected) Fail(Format("expected {}, found {}", Describe(expected), Describe(kind)));
}

}  // namespace engine
