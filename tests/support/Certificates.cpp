#include "support/Certificates.hpp"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <memory>

namespace epp::test {
namespace {

template <class T>
using Handle = std::shared_ptr<T>;

void require(bool ok) {
  if (!ok) throw std::runtime_error("cannot make a certificate");
}

struct Identity {
  Handle<EVP_PKEY> key{EVP_EC_gen("P-256"), EVP_PKEY_free};
  Handle<X509> certificate{X509_new(), X509_free};

  // Without an issuer, the certificate is self-signed.
  Identity(const char* name, const Identity* issuer, int extension, const std::string& value) {
    if (!issuer) issuer = this;
    X509* x = certificate.get();
    const Handle<X509_EXTENSION> added(
        X509V3_EXT_conf_nid(nullptr, nullptr, extension, value.c_str()), X509_EXTENSION_free);
    require(key && x && added && X509_set_version(x, X509_VERSION_3) &&
            ASN1_INTEGER_set(X509_get_serialNumber(x), extension) &&
            X509_gmtime_adj(X509_getm_notBefore(x), -3600) &&
            X509_gmtime_adj(X509_getm_notAfter(x), 86400) &&
            X509_NAME_add_entry_by_txt(X509_get_subject_name(x), "CN", MBSTRING_ASC,
                                       reinterpret_cast<const unsigned char*>(name), -1, -1, 0) &&
            X509_set_issuer_name(x, X509_get_subject_name(issuer->certificate.get())) &&
            X509_set_pubkey(x, key.get()) && X509_add_ext(x, added.get(), -1) &&
            X509_sign(x, issuer->key.get(), EVP_sha256()));
  }

  void save(const std::string& stem) const {
    const auto file = [&](const char* ending) {
      return Handle<BIO>(BIO_new_file((stem + ending).c_str(), "wb"), BIO_free);
    };
    require(PEM_write_bio_X509(file(".pem").get(), certificate.get()) &&
            i2d_X509_bio(file(".der").get(), certificate.get()) &&
            PEM_write_bio_PrivateKey(file("-key.pem").get(), key.get(), nullptr, nullptr, 0,
                                     nullptr, nullptr) &&
            i2d_PrivateKey_bio(file("-key.der").get(), key.get()));
  }
};

}  // namespace

Certificates::Certificates(const std::string& serverNames) {
  const Identity authority("Test authority", nullptr, NID_basic_constraints, "critical,CA:TRUE");
  authority.save(path("ca"));
  Identity("Test registry", &authority, NID_subject_alt_name, serverNames).save(path("server"));
  Identity("Test registrar", &authority, NID_ext_key_usage, "clientAuth").save(path("client"));
}

}  // namespace epp::test
