# A static 32-bit x86 Linux program without libc that prints the machine field of uname(2).
# The kernel answers a 32-bit process with its own machine ("x86_64" on a 64-bit kernel); a
# user-mode emulator answers with the machine it emulates ("i686").
	.text
	.globl _start
_start:
	movl $122, %eax          # newuname(&uts)
	movl $uts, %ebx
	int $0x80
	movl $uts+260, %edi      # the machine field: the sixth of 65 bytes each
	movl %edi, %ecx
	xorl %edx, %edx
1:	cmpb $0, (%edi,%edx)     # its length, up to the terminating NUL
	je 2f
	incl %edx
	cmpl $65, %edx
	jb 1b
2:	movl $4, %eax            # write(1, machine, length)
	movl $1, %ebx
	int $0x80
	movl $1, %eax            # exit(0)
	xorl %ebx, %ebx
	int $0x80

	.bss
uts:	.space 390
