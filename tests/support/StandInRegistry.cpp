#include "support/StandInRegistry.hpp"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>

namespace epp::test {
namespace {

std::shared_ptr<SSL_CTX> serverContext(const Certificates& files) {
  const std::shared_ptr<SSL_CTX> context(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
  if (SSL_CTX_use_certificate_chain_file(context.get(), files.path("server.pem").c_str()) != 1 ||
      SSL_CTX_use_PrivateKey_file(context.get(), files.path("server-key.pem").c_str(),
                                  SSL_FILETYPE_PEM) != 1 ||
      SSL_CTX_load_verify_locations(context.get(), files.path("ca.pem").c_str(), nullptr) != 1) {
    throw std::runtime_error("cannot load the server's certificate");
  }
  SSL_CTX_set_verify(context.get(), SSL_VERIFY_PEER | SSL_VERIFY_FAIL_IF_NO_PEER_CERT, nullptr);
  return context;
}

std::string envelope(const std::string& content) {
  return R"(<?xml version="1.0" encoding="UTF-8"?><epp xmlns="urn:ietf:params:xml:ns:epp-1.0">)" +
         content + "</epp>";
}

std::string domainData(const std::string& kind, const std::string& content) {
  return "<resData><domain:" + kind + R"( xmlns:domain="urn:ietf:params:xml:ns:domain-1.0">)" +
         content + "</domain:" + kind + "></resData>";
}

// The text of the first element that begins with `startTag`.
std::string textOf(const std::string& message, const std::string& startTag) {
  const std::size_t tag = message.find(startTag);
  if (tag == message.npos) return "";
  const std::size_t begin = message.find('>', tag) + 1;
  return message.substr(begin, message.find('<', begin) - begin);
}

std::string answer(const std::string& request, const std::string& password, bool& loggedIn) {
  const auto is = [&](const std::string& name) { return request.find("<" + name) != request.npos; };
  if (is("hello")) return greetingMessage();
  if (is("login")) {
    loggedIn = textOf(request, "<pw>") == password;
    return resultMessage(loggedIn ? 1000 : 2200);
  }
  if (!loggedIn) return resultMessage(2002);
  if (is("logout")) return resultMessage(1500);
  if (is("poll"))
    return resultMessage(1301,
                         R"(<msgQ count="1" id="1"><msg>Welcome to the registry</msg></msgQ>)");

  const std::string name = textOf(request, "<domain:name");
  if (is("domain:check")) {
    return resultMessage(1000, domainData("chkData", R"(<domain:cd><domain:name avail="1">)" +
                                                         name + "</domain:name></domain:cd>"));
  }
  if (is("domain:create")) {
    return resultMessage(
        1000, domainData("creData",
                         "<domain:name>" + name +
                             "</domain:name><domain:crDate>2030-04-03T22:00:00.0Z</domain:crDate>"
                             "<domain:exDate>2031-04-03T22:00:00.0Z</domain:exDate>"));
  }
  return is("domain:info") ? domainInfoMessage(name) : resultMessage(2101);
}

}  // namespace

void Peer::sendRaw(const std::string& bytes) {
  if (tls_) {
    SSL_write(tls_, bytes.data(), static_cast<int>(bytes.size()));
  } else {
    ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
  }
}

std::optional<std::string> Peer::receiveRaw(std::size_t size) {
  std::string bytes(size, '\0');
  for (std::size_t filled = 0; filled < size;) {
    const ssize_t count = tls_ ? SSL_read(tls_, &bytes[filled], static_cast<int>(size - filled))
                               : read(socket_, &bytes[filled], size - filled);
    if (count <= 0) return std::nullopt;
    filled += static_cast<std::size_t>(count);
  }
  return bytes;
}

std::optional<std::string> Peer::receive() {
  const auto bytes = receiveRaw(4);
  if (!bytes) return std::nullopt;
  std::size_t total = 0;
  for (const unsigned char byte : *bytes) total = total * 256 + byte;
  return receiveRaw(total - 4);
}

void Peer::ignoreTheRest() {
  while (receiveRaw(1)) {
  }
}

void Peer::resetOnClose() {
  const linger atOnce{1, 0};
  setsockopt(socket_, SOL_SOCKET, SO_LINGER, &atOnce, sizeof atOnce);
}

std::string Peer::serverName() const {
  const char* name = tls_ ? SSL_get_servername(tls_, TLSEXT_NAMETYPE_host_name) : nullptr;
  return name ? name : "";
}

std::string Peer::header(unsigned long total) {
  const std::uint32_t bigEndian = htonl(static_cast<std::uint32_t>(total));
  return {reinterpret_cast<const char*>(&bigEndian), sizeof bigEndian};
}

StandInRegistry::StandInRegistry(Script script, const Certificates* certificates)
    : script_(std::move(script)), context_(certificates ? serverContext(*certificates) : nullptr) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  listener_ = socket(AF_INET, SOCK_STREAM, 0);
  if (bind(listener_, generic, size) != 0 || listen(listener_, 8) != 0 ||
      getsockname(listener_, generic, &size) != 0) {
    throw std::runtime_error("cannot listen on loopback");
  }
  port_ = ntohs(address.sin_port);
  thread_ = std::thread(&StandInRegistry::acceptAll, this);
}

StandInRegistry::~StandInRegistry() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
    shutdown(listener_, SHUT_RDWR);
    if (current_ >= 0) shutdown(current_, SHUT_RDWR);
  }
  thread_.join();
  close(listener_);
}

void StandInRegistry::acceptAll() {
  // For this thread alone: a SIGPIPE on the client's side must still end the test.
  sigset_t sigpipe;
  sigemptyset(&sigpipe);
  sigaddset(&sigpipe, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &sigpipe, nullptr);

  for (int socket; (socket = accept(listener_, nullptr, nullptr)) >= 0; close(socket)) {
    if (setCurrent(socket)) serve(socket);
    setCurrent(-1);
  }
}

// False once the registry is stopping.
bool StandInRegistry::setCurrent(int socket) {
  const std::lock_guard lock(mutex_);
  current_ = socket;
  return !stopping_;
}

void StandInRegistry::serve(int socket) {
  const int on = 1;
  setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  const std::shared_ptr<SSL> tls(context_ ? SSL_new(context_.get()) : nullptr, SSL_free);
  if (tls && (SSL_set_fd(tls.get(), socket) != 1 || SSL_accept(tls.get()) != 1)) return;
  Peer peer(socket, tls.get());
  script_(peer);
}

std::string greetingMessage() {
  return envelope(
      "<greeting><svID>Stand-in registry</svID><svDate>2030-04-03T22:00:00.0Z</svDate>"
      "<svcMenu><version>1.0</version><lang>en-US</lang>"
      "<objURI>urn:ietf:params:xml:ns:domain-1.0</objURI></svcMenu></greeting>");
}

std::string resultMessage(int code, const std::string& content) {
  const std::string text = code < 2000    ? "Command completed successfully"
                           : code == 2200 ? "Authentication error"
                                          : "Command failed";
  return envelope("<response><result code=\"" + std::to_string(code) + "\"><msg>" + text +
                  "</msg></result>" + content + "<trID><svTRID>SV-1</svTRID></trID></response>");
}

std::string domainInfoMessage(const std::string& name) {
  return resultMessage(1000, domainData("infData", "<domain:name>" + name + R"(</domain:name>
  <domain:roid>D1-TEST</domain:roid>
  <domain:status s="ok"/>
  <domain:registrant>holder-1</domain:registrant>
  <domain:contact type="admin">admin-1</domain:contact>
  <domain:contact type="tech">tech-1</domain:contact>
  <domain:ns>
    <domain:hostObj>ns1.example.net</domain:hostObj>
    <domain:hostObj>ns2.example.net</domain:hostObj>
  </domain:ns>
  <domain:clID>registrar</domain:clID>
  <domain:crID>registrar</domain:crID>
  <domain:crDate>2030-04-03T22:00:00.0Z</domain:crDate>
  <domain:upDate>2030-04-03T22:00:00.0Z</domain:upDate>
  <domain:exDate>2031-04-03T22:00:00.0Z</domain:exDate>
  <domain:authInfo><domain:pw>not-a-secret</domain:pw></domain:authInfo>
)"));
}

StandInRegistry::Script ordinaryRegistry(const std::string& password) {
  return [password](Peer& client) {
    client.send(greetingMessage());
    bool loggedIn = false;
    while (const auto request = client.receive()) client.send(answer(*request, password, loggedIn));
  };
}

}  // namespace epp::test
