#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace torvane::testing {

// While it lives, this thread obeys file permission bits even when it runs as
// root: the two capabilities that let root read and write past them are taken
// out of its effective set, and put back when it goes.
class PermissionBitsEnforced {
 public:
  PermissionBitsEnforced() {
    if (!read()) return;
    saved_ = data_[0].effective;
    data_[0].effective &= ~(Bit(CAP_DAC_OVERRIDE) | Bit(CAP_DAC_READ_SEARCH));
    active_ = write();
  }
  ~PermissionBitsEnforced() {
    if (!active_) return;
    data_[0].effective = saved_;
    write();
  }
  PermissionBitsEnforced(const PermissionBitsEnforced&) = delete;
  PermissionBitsEnforced& operator=(const PermissionBitsEnforced&) = delete;

  // False when the capabilities could not be dropped, so the bits may not hold.
  bool active() const { return active_ || ::geteuid() != 0; }

 private:
  static unsigned Bit(int capability) { return 1u << capability; }
  bool read() { return ::syscall(SYS_capget, &header_, data_) == 0; }
  bool write() { return ::syscall(SYS_capset, &header_, data_) == 0; }

  __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct data_[2]{};
  unsigned saved_ = 0;
  bool active_ = false;
};

}  // namespace torvane::testing
