/* Whether this machine runs 32-bit x86 user code inside a 64-bit process,
 * which is all that Wine's WoW64 mode needs of the kernel.
 *
 * It maps a page below 4 GB, far-jumps from 64-bit code into the 32-bit user
 * code segment (selector 0x23), adds two numbers there and far-jumps back to
 * the 64-bit segment (0x33). A kernel that allows no 32-bit code faults at the
 * first jump, so the attempt runs in a child process.
 *
 * Prints one line, "yes: ..." or "no: ...", and exits 0 (yes), 1 (no) or
 * 2 (the question could not be asked). x86-64 Linux only. */
#define _GNU_SOURCE
#include <errno.h>
#include <signal.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

enum { kCode32 = 0x40, kBack64 = 0x60, kSavedStack = 0x80, kFarTarget = 0x90 };

static void put32(unsigned char* at, uint32_t value) { memcpy(at, &value, 4); }

/* Lays out the code in the page; returns the 64-bit entry, a function that
 * returns 2 * 21 computed in 32-bit mode. */
static int (*build(unsigned char* page))(void) {
  const uint32_t base = (uint32_t)(uintptr_t)page;
  unsigned char* p = page;
  /* 64-bit entry: save rsp, jmp far [rip + to far target] (m16:32). */
  *p++ = 0x48; *p++ = 0x89; *p++ = 0x25;               /* mov [rip+d32], rsp */
  put32(p, (uint32_t)(kSavedStack - (p + 4 - page))); p += 4;
  *p++ = 0xFF; *p++ = 0x2D;                            /* jmp far [rip+d32] */
  put32(p, (uint32_t)(kFarTarget - (p + 4 - page))); p += 4;
  /* Far pointer: offset of the 32-bit code, selector 0x23. */
  put32(page + kFarTarget, base + kCode32);
  page[kFarTarget + 4] = 0x23;
  page[kFarTarget + 5] = 0x00;
  /* 32-bit code: no memory or stack access (the data segments are null). */
  p = page + kCode32;
  *p++ = 0xB8; put32(p, 21); p += 4;                   /* mov eax, 21 */
  *p++ = 0x01; *p++ = 0xC0;                            /* add eax, eax */
  *p++ = 0xEA; put32(p, base + kBack64); p += 4;       /* jmp far 0x33:back */
  *p++ = 0x33; *p++ = 0x00;
  /* Back in 64-bit mode: restore rsp and return to the caller. */
  p = page + kBack64;
  *p++ = 0x48; *p++ = 0x8B; *p++ = 0x25;               /* mov rsp, [rip+d32] */
  put32(p, (uint32_t)(kSavedStack - (p + 4 - page))); p += 4;
  *p++ = 0xC3;                                         /* ret */
  return (int (*)(void))(void*)page;
}

int main(void) {
#if !defined(__x86_64__) || !defined(__linux__)
  puts("no: not an x86-64 Linux host");
  return 1;
#else
  unsigned char* page = mmap(NULL, 4096, PROT_READ | PROT_WRITE | PROT_EXEC,
                             MAP_PRIVATE | MAP_ANONYMOUS | MAP_32BIT, -1, 0);
  if (page == MAP_FAILED) {
    printf("unknown: no executable page below 4 GB could be mapped (%s)\n", strerror(errno));
    return 2;
  }
  int (*enter)(void) = build(page);
  fflush(stdout);
  pid_t child = fork();
  if (child < 0) {
    printf("unknown: fork failed (%s)\n", strerror(errno));
    return 2;
  }
  if (child == 0) {
    const struct rlimit noCore = {0, 0};  /* the expected fault leaves no core file */
    setrlimit(RLIMIT_CORE, &noCore);
    _exit(enter() == 42 ? 0 : 3);
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child) {
    printf("unknown: waitpid failed (%s)\n", strerror(errno));
    return 2;
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
    puts("yes: 32-bit user code ran in a 64-bit process (code segment 0x23)");
    return 0;
  }
  if (WIFSIGNALED(status)) {
    printf("no: the kernel runs no 32-bit user code (the jump into code segment 0x23 ended in %s)\n",
           strsignal(WTERMSIG(status)));
  } else {
    printf("no: 32-bit user code gave a wrong result (exit %d)\n", WEXITSTATUS(status));
  }
  return 1;
#endif
}
