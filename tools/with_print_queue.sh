#!/usr/bin/env bash
# Runs the given command with a test print queue as the default printer, so that
# printing makes real PDF files that the tests can read back.
#
# The queue lives on a private CUPS scheduler: its own configuration, spool and
# socket in a temporary folder. A scheduler already running on this machine (a
# developer's, with real printers) is neither used nor changed. The command sees
#   CUPS_SERVER               the private scheduler's socket
#   TORVANE_PRINT_QUEUE       the queue's name (the default printer)
#   TORVANE_PRINT_OUTPUT_DIR  the folder where the queue writes its PDF files
# The scheduler is stopped when the command ends, whatever its outcome, and the
# command's exit status is passed through.
set -euo pipefail

queue=TorvaneTestPdf

if [[ $# -eq 0 ]]; then
  echo "usage: $0 command [argument...]" >&2
  exit 2
fi

for program in cupsd lpadmin lpstat; do
  if ! command -v "$program" >/dev/null; then
    echo "$0: $program is missing; tools/install_deps.sh installs it" >&2
    exit 1
  fi
done
if [[ ! -x /usr/lib/cups/backend/cups-pdf ]]; then
  echo "$0: the cups-pdf backend is missing; tools/install_deps.sh installs it" >&2
  exit 1
fi

# cupsd and the cups-pdf backend need root; others go through sudo.
as_root=()
[[ $(id -u) -eq 0 ]] || as_root=(sudo)

# Where cups-pdf writes a job of this user: its "Out" setting, with ${HOME} and
# ${USER} as cups-pdf expands them (from the password database, not the
# environment). The quoted ${...} are literal: they are cups-pdf's placeholders.
# shellcheck disable=SC2016
pdf_output_dir() {
  local user home out
  user=$(id -un)
  home=$(getent passwd "$user" | cut -d: -f6)
  out=$(sed -n 's/^[[:space:]]*Out[[:space:]]\+//p' /etc/cups/cups-pdf.conf 2>/dev/null | tail -n 1)
  [[ -n "$out" ]] || out='/var/spool/cups-pdf/${USER}'
  out=${out//'${HOME}'/$home}
  out=${out//'${USER}'/$user}
  printf '%s\n' "$out"
}

work=$(mktemp -d "${TMPDIR:-/tmp}/torvane-cups.XXXXXX")
# The scheduler's filters run as user lp and must reach the spool below.
chmod 755 "$work"
socket=$work/cups.sock
mkdir -p "$work/etc/ppd" "$work/spool" "$work/cache" "$work/state" "$work/log"

cat >"$work/cups-files.conf" <<EOF
SystemGroup root lpadmin
ServerRoot $work/etc
RequestRoot $work/spool
CacheDir $work/cache
StateDir $work/state
ErrorLog $work/log/error_log
AccessLog $work/log/access_log
PageLog $work/log/page_log
EOF

# Reachable only through its own socket. Anyone may print; only root (known by
# the socket's peer credentials, on by default) may change the queue. A job the backend fails
# is dropped rather than retried, so a broken queue shows as a missing PDF.
cat >"$work/cupsd.conf" <<EOF
LogLevel warn
Listen $socket
Browsing No
WebInterface No
DefaultAuthType Basic
ErrorPolicy abort-job
<Location />
  Order allow,deny
  Allow localhost
</Location>
<Policy default>
  JobPrivateAccess default
  JobPrivateValues default
  SubscriptionPrivateAccess default
  SubscriptionPrivateValues default
  <Limit CUPS-Add-Modify-Printer CUPS-Delete-Printer CUPS-Add-Modify-Class CUPS-Delete-Class CUPS-Set-Default CUPS-Get-Devices>
    AuthType Default
    Require user @SYSTEM
    Order deny,allow
  </Limit>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF

cupsd_pid=
# Under sudo the PID is sudo's, which passes the signal on to cupsd.
scheduler_alive() { [[ -n "$cupsd_pid" ]] && jobs -rp | grep -qx "$cupsd_pid"; }
# shellcheck disable=SC2317  # called by the trap
stop_scheduler() {
  if scheduler_alive; then
    "${as_root[@]}" kill "$cupsd_pid" 2>/dev/null || true
    wait "$cupsd_pid" 2>/dev/null || true
  fi
  "${as_root[@]}" rm -rf "$work"
}
trap stop_scheduler EXIT

"${as_root[@]}" cupsd -f -c "$work/cupsd.conf" -s "$work/cups-files.conf" 2>"$work/log/cupsd_stderr" &
cupsd_pid=$!

export CUPS_SERVER=$socket
# The default printer must be this queue, not one named by the caller.
unset PRINTER LPDEST

for _ in $(seq 1 100); do
  if lpstat -r 2>/dev/null | grep -q "scheduler is running"; then break; fi
  scheduler_alive || break
  sleep 0.1
done
if ! lpstat -r 2>/dev/null | grep -q "scheduler is running"; then
  echo "$0: the private CUPS scheduler did not start; its log:" >&2
  cat "$work/log/cupsd_stderr" "$work/log/error_log" >&2 2>/dev/null || true
  exit 1
fi

# lpadmin warns on every call that printer drivers are deprecated; its output
# is shown only when it fails.
admin() {
  if ! "${as_root[@]}" lpadmin "$@" >"$work/log/lpadmin" 2>&1; then
    echo "$0: lpadmin $* failed:" >&2
    cat "$work/log/lpadmin" >&2
    exit 1
  fi
}
admin -p "$queue" -v cups-pdf:/ -E -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd
# Without pdftocairo the PDF's text layer is unreadable to pdftotext.
admin -p "$queue" -o pdftops-renderer-default=pdftocairo
admin -d "$queue"

# libcups takes the default printer from LPDEST or PRINTER (unset above), then
# from ~/.cups/lpoptions, then from lpoptions in CUPS_SERVERROOT (/etc/cups by
# default), and only then from the scheduler: a default printer a user set for
# themselves, or one set for the machine, would win over this queue.
mkdir -p "$work/home"
export HOME=$work/home
export CUPS_SERVERROOT=$work/etc

export TORVANE_PRINT_QUEUE=$queue
TORVANE_PRINT_OUTPUT_DIR=$(pdf_output_dir)
export TORVANE_PRINT_OUTPUT_DIR

# In the background, so that an interrupt stops the scheduler at once rather
# than when the command ends; the command is interrupted too.
"$@" &
command_pid=$!
trap 'kill -INT "$command_pid" 2>/dev/null; exit 130' INT
trap 'kill -TERM "$command_pid" 2>/dev/null; exit 143' TERM
status=0
wait "$command_pid" || status=$?
exit $status
