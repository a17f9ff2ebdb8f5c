#include "KOVPLMDwh.h"

#include "KOVPLMStore.h"

namespace {

class KOVMemLockBytes : public KOVILockBytes2 {
  KOV_CLASS(KOVMemLockBytes, KOVILockBytes2, Component);

 public:
  explicit KOVMemLockBytes(std::string bytes) : bytes_(std::move(bytes)) {}
  const std::string& Bytes() const override { return bytes_; }

 private:
  std::string bytes_;
};

PCCMemRPXRepReference_var Find(const KOVPLMID& id) { return KOVPLMStore::Find(id.physicalId); }

/// The stream that holds the stamp of another.
KOVString StampOf(std::string_view name) { return KOVString(name) + ".stamp"; }

class KOVPLMDwh : public KOVIPLMDwh {
  KOV_CLASS(KOVPLMDwh, KOVIPLMDwh, Component);

 public:
  HRESULT Connect(std::string_view repository, std::string_view server, std::string_view user,
                  std::string_view password, std::string_view role) override {
    login_ = {KOVString(repository), KOVString(server), KOVString(user), KOVString(password),
              KOVString(role)};
    if (repository != "PLM1" || user.empty()) return E_ACCESSDENIED;
    return std::exchange(connected_, true) ? E_FAIL : S_OK;
  }

  HRESULT StoreStream(const KOVPLMID& id, std::string_view name, std::uint32_t stamp,
                      const KOVILockBytes2_var& stream) override {
    if (!connected_) return E_FAIL;
    if (!stream || !Find(id)) return E_INVALIDARG;
    waiting_.push_back({id, KOVString(name), {stamp, stream->Bytes()}});
    return S_OK;
  }

  HRESULT Flush() override {
    HRESULT result = connected_ ? S_OK : E_FAIL;
    for (auto& [id, name, stream] : std::exchange(waiting_, {})) {
      if (const PCCMemRPXRepReference_var representation = Find(id)) {
        representation->StoreStream(name, std::move(stream.bytes));
        representation->StoreStream(StampOf(name), std::to_string(stream.stamp));
      } else {
        result = E_FAIL;
      }
    }
    return result;
  }

  HRESULT Close() override {
    waiting_.clear();
    return std::exchange(connected_, false) ? S_OK : S_FALSE;
  }

  std::optional<KOVPLMDwhLogin> LastLogin() const override { return login_; }

  std::optional<KOVStampedStream> ReadStream(const KOVPLMID& id,
                                             std::string_view name) const override {
    const PCCMemRPXRepReference_var representation = Find(id);
    if (!representation) return std::nullopt;
    const auto stamp = representation->ReadStream(StampOf(name));
    const auto bytes = representation->ReadStream(name);
    if (!stamp || !bytes) return std::nullopt;
    return {{static_cast<std::uint32_t>(std::stoul(*stamp)), *bytes}};
  }

 private:
  struct Write {
    KOVPLMID id;
    KOVString name;
    KOVStampedStream stream;
  };

  bool connected_ = false;
  std::optional<KOVPLMDwhLogin> login_;
  std::vector<Write> waiting_;
};

}  // namespace

KOVILockBytes2_var KOVCreateMemILockBytes(std::string bytes) {
  return KOVNew<KOVMemLockBytes>(std::move(bytes));
}

KOVIPLMDwh_var GetDwhFactory() {
  static const KOVBaseUnknown_var warehouse = KOVNew<KOVPLMDwh>();
  return warehouse;
}
