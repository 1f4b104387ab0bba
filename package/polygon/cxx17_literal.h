// In C++17, which has no class literal templates, the GNU string literal
// operator template that g++ and clang take, over the same encoding.
template <typename Char, Char... chars>
struct Utf8Pack {
  static constexpr char bytes[] = {static_cast<char>(chars)..., '\0'};
};

template <typename Char, Char... chars>
inline constexpr auto kEncoded = Encode(Utf8Pack<Char, chars...>::bytes);

}  // namespace cp866

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpedantic"
#ifdef __clang__
#pragma GCC diagnostic ignored "-Wgnu-string-literal-operator-template"
#endif
template <typename Char, Char... chars>
constexpr RussianText operator""_ru() {
  return {TextView(cp866::Utf8Pack<Char, chars...>::bytes, sizeof...(chars)),
          TextView(cp866::kEncoded<Char, chars...>.bytes,
                   cp866::kEncoded<Char, chars...>.length)};
}

template <typename Char, Char... chars>
constexpr TextView operator""_cp866() {
  return TextView(cp866::kEncoded<Char, chars...>.bytes,
                  cp866::kEncoded<Char, chars...>.length);
}
#pragma GCC diagnostic pop
