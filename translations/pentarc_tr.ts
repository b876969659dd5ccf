<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>DrawRings</name>
    <message>
        <source>Blue over yellow</source>
        <translation>Mavi sarının üstünde</translation>
    </message>
    <message>
        <source>Black over yellow</source>
        <translation>Siyah sarının üstünde</translation>
    </message>
    <message>
        <source>Black over green</source>
        <translation>Siyah yeşilin üstünde</translation>
    </message>
    <message>
        <source>Red over green</source>
        <translation>Kırmızı yeşilin üstünde</translation>
    </message>
    <message>
        <source>Blue ring</source>
        <translation>Mavi halka</translation>
    </message>
    <message>
        <source>Black ring</source>
        <translation>Siyah halka</translation>
    </message>
    <message>
        <source>Red ring</source>
        <translation>Kırmızı halka</translation>
    </message>
    <message>
        <source>Yellow ring</source>
        <translation>Sarı halka</translation>
    </message>
    <message>
        <source>Green ring</source>
        <translation>Yeşil halka</translation>
    </message>
    <message>
        <source>%1, %2 of %3</source>
        <translation>%1, %2/%3</translation>
    </message>
    <message>
        <source>%1, %2 of %3. Finished, five interlaced rings</source>
        <translation>%1, %2/%3. Bitti, iç içe geçmiş beş halka</translation>
    </message>
    <message>
        <source>%1, finished</source>
        <translation>%1, bitti</translation>
    </message>
</context>
<context>
    <name>LoadForm</name>
    <message>
        <source>pentarc: the font %1 is not installed, so the text may not fit its place; install it (%2 on Debian and Ubuntu)</source>
        <translation>pentarc: %1 yazı tipi kurulu değil, bu yüzden metin yerine sığmayabilir; lütfen kurun (Debian ve Ubuntu’da %2)</translation>
    </message>
    <message>
        <source>pentarc: no font for %1 is installed, so the text shows as boxes; install one (%2 on Debian and Ubuntu)</source>
        <translation>pentarc: %1 dili için kurulu bir yazı tipi yok, bu yüzden metin kutucuklar olarak görünüyor; lütfen bir tane kurun (Debian ve Ubuntu’da %2)</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Pentarc</source>
        <translation>Pentarc</translation>
    </message>
    <message>
        <source>Reference picture</source>
        <translation>Örnek resim</translation>
    </message>
    <message>
        <source>The five rings, with the nine areas they make lettered A to I</source>
        <translation>Beş halka ve oluşturdukları, A’dan I’ya harflerle işaretlenmiş dokuz alan</translation>
    </message>
    <message>
        <source>Drawing area</source>
        <translation>Çizim alanı</translation>
    </message>
    <message>
        <source>Empty: Draw rings draws five interlaced rings here, one operation a second</source>
        <translation>Boş: Çiz düğmesi buraya iç içe geçmiş beş halka çizer, saniyede bir işlem</translation>
    </message>
    <message>
        <source>Draw rings</source>
        <translation>Çiz</translation>
    </message>
    <message>
        <source>Web site of the Pentarc developers</source>
        <translation>Pentarc geliştiricilerinin web sitesi</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Pentarc developers · %1</source>
        <translation>Copyright © 2026 Pentarc geliştiricileri · %1</translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation>Açıklama</translation>
    </message>
    <message>
        <source>What the reference picture was for, how the rings are drawn and why the drawing pauses</source>
        <translation>Örnek resmin ne için kullanıldığı, halkaların nasıl çizildiği ve çizimin neden duraksadığı</translation>
    </message>
    <message>
        <source>An earlier program used the picture at
the right for a puzzle: put the digits
1 to 9 in the nine areas the rings make
so that every circle holds the same sum.

This program explores ways to draw
something that resembles the Olympic
rings logo.

The circles are drawn on a picture&apos;s
canvas with the Ellipse operation; their
sizes and centres were chosen by eye.
The three upper circles are drawn first,
then the lower two, so the lower rings
seem to lie on top of the upper three.
Then small pieces of the upper rings are
redrawn with the Arc operation, so that
those rings seem to pass over the two
lower rings at the right places.

The program pauses for a second after
each operation so that the order of the
operations can be seen.
 </source>
        <translation>Daha önceki bir program sağdaki resmi bir bulmaca için kullanıyordu: 1’den 9’a kadar rakamları halkaların oluşturduğu dokuz alana, her dairenin toplamı aynı olacak biçimde yerleştirmek.

Bu program, Olimpiyat halkaları logosuna benzeyen bir şey çizmenin yollarını araştırıyor.

Daireler bir resmin tuvaline Ellipse işlemiyle çizilir; boyutları ve merkezleri göz kararı seçildi. Önce üstteki üç daire, sonra alttaki iki daire çizilir; böylece alttaki halkalar üstteki üçün üzerinde duruyormuş gibi görünür. Ardından üstteki halkaların küçük parçaları Arc işlemiyle yeniden çizilir; böylece bu halkalar doğru yerlerde alttaki iki halkanın üzerinden geçiyormuş gibi görünür.

Program, işlemlerin sırası görülebilsin diye her işlemden sonra bir saniye durur.</translation>
    </message>
    <message>
        <source>This program uses Qt, © The Qt Company Ltd and other contributors, under the GNU LGPL version 3.
The licence texts are in the folder %1</source>
        <translation>Bu program, GNU LGPL sürüm 3 kapsamında Qt’yi (© The Qt Company Ltd ve diğer katkıda bulunanlar) kullanır.
Lisans metinlerinin bulunduğu klasör: %1</translation>
    </message>
</context>
</TS>
