#include "filter.h"

#include <cstring>

namespace catalogue::detail {
namespace {

enum class TokenKind { Field, Text, Operator, End };

struct Token {
    TokenKind kind = TokenKind::End;
    std::string text;          // field name, unquoted text, or operator
    std::size_t position = 0;  // 1-based character position in the expression
};

bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isSpace(char c) { return c == ' ' || c == '\t'; }

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

[[noreturn]] void fail(const std::string &what, std::size_t position)
{
    throw FilterError("The filter is not valid: " + what + " at character " + std::to_string(position) + ".");
}

std::string describe(char c)
{
    const auto b = static_cast<unsigned char>(c);
    if (b > 0x20 && b < 0x7F)
        return std::string("'") + c + "'";
    static constexpr char digits[] = "0123456789ABCDEF";
    return std::string("the byte 0x") + digits[b >> 4] + digits[b & 0xF];
}

class Tokenizer {
public:
    explicit Tokenizer(std::string_view s) : s_(s) {}

    Token next()
    {
        while (pos_ < s_.size() && isSpace(s_[pos_]))
            ++pos_;
        Token t;
        t.position = pos_ + 1;
        if (pos_ == s_.size())
            return t;
        const char c = s_[pos_];
        if (isLetter(c)) {
            const std::size_t start = pos_;
            while (pos_ < s_.size() && (isLetter(s_[pos_]) || isDigit(s_[pos_]) || s_[pos_] == '_'))
                ++pos_;
            t.kind = TokenKind::Field;
            t.text = std::string(s_.substr(start, pos_ - start));
            return t;
        }
        if (c == '\'') {
            ++pos_;
            t.kind = TokenKind::Text;
            for (;;) {
                if (pos_ == s_.size())
                    fail("the text that begins here has no closing quote", t.position);
                if (s_[pos_] == '\'') {
                    if (pos_ + 1 < s_.size() && s_[pos_ + 1] == '\'') {
                        t.text += '\'';
                        pos_ += 2;
                        continue;
                    }
                    ++pos_;
                    return t;
                }
                t.text += s_[pos_++];
            }
        }
        if (c == '=' || c == '<' || c == '>') {
            t.kind = TokenKind::Operator;
            t.text = c;
            ++pos_;
            if (pos_ < s_.size() && (s_[pos_] == '=' || (c == '<' && s_[pos_] == '>'))) {
                t.text += s_[pos_];
                ++pos_;
            }
            return t;
        }
        fail("unexpected " + describe(c), t.position);
    }

private:
    std::string_view s_;
    std::size_t pos_ = 0;
};

// A text field compared with a text: equal byte for byte, or, for a pattern of at least
// 2 characters ending in '*', beginning with the pattern less its '*'.
class TextComparison final : public Condition {
public:
    TextComparison(std::size_t field, std::string pattern) : field_(field), text_(std::move(pattern))
    {
        if (text_.size() >= 2 && text_.back() == '*') {
            prefix_ = true;
            text_.pop_back();
        }
    }

    void select(const Table &table, std::vector<std::uint32_t> &out) const override
    {
        const Slot *const column = table.column(field_);
        const char *const packet = table.packet();
        const char *const text = text_.data();
        const std::size_t n = text_.size();
        const auto rows = static_cast<std::uint32_t>(table.rowCount());
        if (prefix_) {
            for (std::uint32_t r = 0; r < rows; ++r) {
                const Slot s = column[r];
                if (s.length >= n && std::memcmp(packet + s.offset, text, n) == 0)
                    out.push_back(r);
            }
        } else {
            for (std::uint32_t r = 0; r < rows; ++r) {
                const Slot s = column[r];
                if (s.length == n && std::memcmp(packet + s.offset, text, n) == 0)
                    out.push_back(r);
            }
        }
    }

private:
    std::size_t field_;
    std::string text_;
    bool prefix_ = false;
};

class Parser {
public:
    Parser(std::string_view expression, const std::vector<FieldDescriptor> &fields)
        : tokens_(expression), fields_(fields)
    {
        advance();
    }

    std::shared_ptr<const Condition> parse()
    {
        if (token_.kind == TokenKind::End)
            return nullptr;
        auto condition = comparison();
        if (token_.kind != TokenKind::End)
            fail("unexpected text after the comparison", token_.position);
        return condition;
    }

private:
    void advance() { token_ = tokens_.next(); }

    std::shared_ptr<const Condition> comparison()
    {
        if (token_.kind != TokenKind::Field)
            fail("expected a field name", token_.position);
        const Token field = token_;
        advance();
        if (token_.kind != TokenKind::Operator)
            fail("expected '=' after the field name", token_.position);
        if (token_.text != "=")
            fail("the operator '" + token_.text + "' is not supported", token_.position);
        advance();
        if (token_.kind != TokenKind::Text)
            fail("expected a quoted text after '='", token_.position);
        const Token text = token_;
        advance();

        const int index = findField(fields_, field.text);
        if (index < 0)
            fail("there is no field '" + field.text + "'", field.position);
        if (fields_[static_cast<std::size_t>(index)].type != TypeCode::Text)
            fail("the field '" + field.text + "' holds numbers and cannot be compared with a text", field.position);
        return std::make_shared<TextComparison>(static_cast<std::size_t>(index), text.text);
    }

    Tokenizer tokens_;
    const std::vector<FieldDescriptor> &fields_;
    Token token_;
};

} // namespace

int findField(const std::vector<FieldDescriptor> &fields, std::string_view name)
{
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::string &n = fields[i].name;
        if (n.size() != name.size())
            continue;
        bool same = true;
        for (std::size_t k = 0; k < n.size() && same; ++k)
            same = lower(n[k]) == lower(name[k]);
        if (same)
            return static_cast<int>(i);
    }
    return -1;
}

std::shared_ptr<const Condition> parseFilter(std::string_view expression, const std::vector<FieldDescriptor> &fields)
{
    return Parser(expression, fields).parse();
}

} // namespace catalogue::detail
