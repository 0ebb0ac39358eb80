#pragma once

#include <optional>
#include <string>

namespace epp {

/// The files that a session loads when it starts TLS.
struct TlsFiles {
  struct File {
    std::string path;
    /// EppSessionTcp::FILETYPE_PEM or FILETYPE_ASN1.
    int type;
  };

  std::optional<File> privateKey;
  std::optional<File> certificate;
  std::optional<File> trustAnchors;
};

}  // namespace epp
