#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <utility>

namespace tovik::automation {

// Why the words of a line do not make a command or a condition.
struct ParseError {
    std::string why;
};

// A command or condition made from words, or why none could be made.
template <class Item>
class Parsed {
public:
    template <std::derived_from<Item> Made>
    Parsed(std::unique_ptr<Made> item) : item_(std::move(item)) {}
    Parsed(ParseError error) : why_(std::move(error.why)) {}

    bool Ok() const { return item_ != nullptr; }
    const std::string& Why() const { return why_; }
    std::unique_ptr<Item> Take() { return std::move(item_); }

private:
    std::unique_ptr<Item> item_;
    std::string why_;
};

}  // namespace tovik::automation
