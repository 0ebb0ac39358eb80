// Runs the stand-in registry under TLS until standard input ends. It prints one line: its port and
// the directory of its certificates. Its one account has the password in EPP_PASSWORD.

#include <cstdlib>
#include <iostream>
#include <limits>

#include "support/StandInRegistry.hpp"

int main() {
  const char* password = std::getenv("EPP_PASSWORD");
  if (!password) {
    std::cerr << "EPP_PASSWORD is not set\n";
    return EXIT_FAILURE;
  }
  const epp::test::Certificates certificates;
  const epp::test::StandInRegistry registry(epp::test::ordinaryRegistry(password), &certificates);
  std::cout << registry.port() << ' ' << certificates.path("") << std::endl;
  std::cin.ignore(std::numeric_limits<std::streamsize>::max());
}
