// A harmless program that the link tests start: it notes how it was
// started in "<its own path>.seen" (line 1: the show command it was given,
// then one line per argument as the system's splitter reads the command
// line) and ends. "--sleep MS" makes it wait that long before it writes.
#include <windows.h>
#include <shellapi.h>

#include <string>

namespace {

std::string Ansi(const wchar_t* text) {
  const int n = ::WideCharToMultiByte(CP_ACP, 0, text, -1, nullptr, 0, nullptr, nullptr);
  std::string out(std::size_t(n > 0 ? n : 1), '\0');
  if (n > 0) ::WideCharToMultiByte(CP_ACP, 0, text, -1, &out[0], n, nullptr, nullptr);
  out.resize(out.size() - 1);
  return out;
}

}  // namespace

int main() {
  int count = 0;
  wchar_t** args = ::CommandLineToArgvW(::GetCommandLineW(), &count);
  std::string seen;
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  ::GetStartupInfoA(&startup);
  seen += std::to_string((startup.dwFlags & STARTF_USESHOWWINDOW) ? startup.wShowWindow : -1);
  seen += "\r\n";
  for (int i = 0; i < count; ++i) {
    if (i + 1 < count && std::wstring(args[i]) == L"--sleep") ::Sleep(DWORD(_wtoi(args[i + 1])));
    seen += Ansi(args[i]) + "\r\n";
  }
  ::LocalFree(args);

  char self[MAX_PATH] = {};
  ::GetModuleFileNameA(nullptr, self, MAX_PATH);
  // Written beside and then renamed, so a test never reads half of it.
  const std::string target = std::string(self) + ".seen";
  const std::string temp = target + ".tmp";
  HANDLE file = ::CreateFileA(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 1;
  DWORD written = 0;
  ::WriteFile(file, seen.data(), DWORD(seen.size()), &written, nullptr);
  ::CloseHandle(file);
  return ::MoveFileExA(temp.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING) ? 0 : 1;
}
